#pragma once
// The lists of the binary-cache kinds: on first use they copy the row pointers of their kind's map
// in the configuration manager (uid order, then file order), and borrow them; the manager owns them.
// Rows a text loader adds to such a list are owned by the list.
#include "data/CConfigDataMgr.h"
#include "data/ConfigList.h"

template <class Row, eConfigDataType Kind>
class CachedRowList : public ConfigRowList<Row> {
public:
    void ensureCopied() {
        if (copied_) return;
        copied_ = true;
        for (const auto& entry : CConfigDataMgr::SharedPetDataConfigMgr()->FindDataMapByType(Kind)) {
            this->push_back(static_cast<Row*>(entry.second));
        }
    }

protected:
    void reset() override {
        ConfigRowList<Row>::reset();
        copied_ = false;
    }

private:
    bool copied_ = false;
};
