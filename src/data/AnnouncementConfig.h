/*
 * Declares two row types with the same three fields and a list type for each, so that
 * announcements and agreement texts are held in separate shared lists.
 */
#pragma once
// Announcements ("announcementANDROIDGP.txt") and the user agreement ("UserAgreement.txt"):
// titled texts that the readers walk in table order.
#include "data/ConfigList.h"
#include "data/IConfigDataInterface.h"

#include <cstdint>
#include <string>
#include <vector>

class AnnouncementConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    // The signed id is turned into an unsigned key, so a negative acId would become a large one:
    // -1 gives 4294967295.
    uint32_t getUid() const override { return static_cast<uint32_t>(acId); }

    int acId = 0;
    std::string acTitle;
    std::string acContent;
};

class AnnouncementList : public ConfigRowList<AnnouncementConfig> {
public:
    static AnnouncementList* SharedAnnouncementList();
};

class UserAgreementConfig : public IConfigDataInterface {
public:
    void ParseItem(CReaderRow& row) override;
    uint32_t getUid() const override { return static_cast<uint32_t>(acId); }

    int acId = 0;
    std::string acTitle;
    std::string acContent;
};

class UserAgreementList : public ConfigRowList<UserAgreementConfig> {
public:
    static UserAgreementList* SharedUserAgreementList();
};
