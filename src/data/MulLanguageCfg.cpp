/*
 * Fills a text row from its named columns and finds rows by scanning one shared list from the
 * front.
 */
#include "data/MulLanguageCfg.h"

#include "data/CConfigReader.h"

void MulLanguageCfg::ParseItem(CReaderRow& row) {
    WordsID = row.CellOrEmpty("WordsID").IntValue();
    SimpleChinese = row.CellOrEmpty("SimpleChinese").StringValue();
    TraditionalChinese = row.CellOrEmpty("TraditionalChinese").StringValue();
}

MulLanguageList* MulLanguageList::getInstance() {
    static MulLanguageList list;
    return &list;
}

MulLanguageCfg* MulLanguageList::getConfigById(int id) {
    MulLanguageList* list = getInstance();
    for (MulLanguageCfg* row : *list) {
        if (row->WordsID == id) return row;
    }
    // The new row joins the shared list, so the next lookup of this id finds it.
    MulLanguageCfg* row = new MulLanguageCfg;
    row->WordsID = id;
    return list->adopt(row);
}
