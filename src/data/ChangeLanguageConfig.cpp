/*
 * Fills a language row by column name and hands out the one shared list of rows.
 */
#include "data/ChangeLanguageConfig.h"

#include "data/CConfigReader.h"

void ChangeLanguageConfig::ParseItem(CReaderRow& row) {
    clId = row.CellOrEmpty("clId").IntValue();
    channelId = row.CellOrEmpty("channelId").IntValue();
    clName = row.CellOrEmpty("clName").StringValue();
    clUrl = row.CellOrEmpty("clUrl").StringValue();
}

ChangeLanguageList* ChangeLanguageList::SharedChangeLanguageList() {
    // Built on the first call; callers must not delete it.
    static ChangeLanguageList list;
    return &list;
}
