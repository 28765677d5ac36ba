/*
 * Fills city rows by column name and finds them by id with a linear scan of one process-wide list.
 */
#include "data/CityConfig.h"

#include "data/CConfigReader.h"

void CityConfig::ParseItem(CReaderRow& row) {
    CityID = row.CellOrEmpty("CityID").IntValue();
    Country = row.CellOrEmpty("Country").StringValue();
    Province = row.CellOrEmpty("Province").StringValue();
    City = row.CellOrEmpty("City").StringValue();
}

CityList* CityList::getInstance() {
    static CityList list;
    return &list;
}

CityConfig* CityList::getCityById(int id) {
    for (CityConfig* row : *getInstance()) {
        // With duplicate ids, the row earliest in the list wins.
        if (row->CityID == id) return row;
    }
    return nullptr;
}
