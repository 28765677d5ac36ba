/*
 * Declares a city row, which repeats its country and province as text, and the list that searches
 * such rows by id.
 */
#pragma once
// Cities of the area picker, "CityConfig.txt".
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class CityConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(CityID); }

    int CityID = 0;
    std::string Country;
    std::string Province;
    std::string City;
};

class CityList : public ConfigRowList<CityConfig> {
public:
    static CityList* getInstance();
    // Null when no row has the id.
    static CityConfig* getCityById(int id);
};
