/*
 * Fills a row from the cells named acId, acTitle and acContent, and hands out one shared list for
 * each of the two tables.
 */
#include "data/AnnouncementConfig.h"

#include "data/CConfigReader.h"

void AnnouncementConfig::ParseItem(CReaderRow& row) {
    acId = row.CellOrEmpty("acId").IntValue();
    acTitle = row.CellOrEmpty("acTitle").StringValue();
    acContent = row.CellOrEmpty("acContent").StringValue();
}

AnnouncementList* AnnouncementList::SharedAnnouncementList() {
    // Made at the first call and kept to the end of the program.
    static AnnouncementList list;
    return &list;
}

void UserAgreementConfig::ParseItem(CReaderRow& row) {
    acId = row.CellOrEmpty("acId").IntValue();
    acTitle = row.CellOrEmpty("acTitle").StringValue();
    acContent = row.CellOrEmpty("acContent").StringValue();
}

UserAgreementList* UserAgreementList::SharedUserAgreementList() {
    static UserAgreementList list;
    return &list;
}
