/*
 * Parses curve swim lines, whose first two coefficients are numbers or formulas depending on the
 * line type, and finds a line by id. The type is therefore read before the coefficients. This list
 * has no binary form and no ensureCopied step, so its accessor just returns the instance.
 */
#include "data/SwimLine2Config.h"

#include "data/CConfigReader.h"
#include <cstdlib>

void SwimLine2Config::ParseItem(CReaderRow& row) {
    lineId = row.CellOrEmpty("lineId").IntValue();
    lineType = row.CellOrEmpty("lineType").IntValue();
    // For these types coe0 and coe1 are left untouched, 0 in a fresh row, and for the others the
    // two texts stay empty, so a reader must check lineType before choosing which pair to use.
    if (lineType == 9 || lineType == 10) {
        coe0Text = row.CellOrEmpty("coe0").StringValue();
        coe1Text = row.CellOrEmpty("coe1").StringValue();
    } else {
        coe0 = row.CellOrEmpty("coe0").FloatValue();
        coe1 = row.CellOrEmpty("coe1").FloatValue();
    }
    coe2 = row.CellOrEmpty("coe2").FloatValue();
    coe3 = row.CellOrEmpty("coe3").FloatValue();
    coe4 = row.CellOrEmpty("coe4").FloatValue();
    coe5 = row.CellOrEmpty("coe5").FloatValue();
    coe6 = row.CellOrEmpty("coe6").FloatValue();
    x0 = row.CellOrEmpty("x0").FloatValue();
    ax0 = row.CellOrEmpty("ax0").FloatValue();
    vx0 = row.CellOrEmpty("vx0").FloatValue();
    // A real number in the table, kept truncated.
    changeVCount = ConfigText::realToInt(std::strtod(row.CellOrEmpty("changeVCount").text().c_str(), nullptr));
    row.CellOrEmpty("changeConfig").VecFloat(changeConfig, ',');
}

SwimLine2List* SwimLine2List::SharedSwimLine2List() {
    static SwimLine2List list;
    return &list;
}

SwimLine2Config* SwimLine2List::getCfgById(int id) {
    for (SwimLine2Config* row : *SharedSwimLine2List()) {
        if (row->lineId == id) return row;
    }
    return nullptr;
}
