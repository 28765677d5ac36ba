// The ".aps" binary caches: counts, records of every kind, short files and the lists that copy them.
#include <gtest/gtest.h>

#include "DataTest.h"
#include "data/GlobalParamConfig.h"
#include "data/NewResourcesConfig.h"
#include "data/RoomConfig.h"
#include "data/SceneConfig.h"
#include "data/SceneTroopConfig.h"
#include "data/SwimActionConfig.h"
#include "data/SwimLineConfig.h"
#include "data/TroopConfig.h"
#include "data/UpdateFileListConfig.h"

#include <cstdio>

namespace {

using fh_test::BytesBuilder;

// Cache files are built field by field as byte strings and fed to the real reader. The rows land
// in the manager's map, and the tests then look at them through the typed lists, so both the
// record layouts and the lists' copying are covered.
class BinaryCache : public fh_test::DataTest {
protected:
    // Reads cache bytes of a kind straight into the manager's map; returns the records kept.
    int read(eConfigDataType kind, const std::string& bytes) {
        // fmemopen wants a non-const pointer, but a stream opened with "rb" only reads, so the
        // cast never leads to a write.
        FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and doesn't compile in
        // a function returning int.
        EXPECT_NE(f, nullptr);
        const int kept = mgr()->readCacheFile(f, kind);
        std::fclose(f);
        return kept;
    }
    // Takes the builder by value and hands it back with one record appended, so the caller can
    // write the count first: param(BytesBuilder().i32(1), ...) gives a complete one-row file.
    static BytesBuilder param(BytesBuilder b, int id, const std::string& name, int value) {
        return b.i32(id).text(name).i32(value);
    }
};

TEST_F(BinaryCache, CountsAndShortFiles) {
    // A damaged table says so in one log line that names it.
    struct Case {
        // rows counts the records that were read whole. Damage never discards those: a count of 5
        // followed by two records keeps 2, and a record cut in its text or value is dropped while
        // the one before it stays. A negative text length isn't damage; it reads as an empty text,
        // and the next four bytes are taken as the value.
        const char* what;
        std::string bytes;
        size_t rows;
        bool damaged;
    } cases[] = {
        {"count 0", BytesBuilder().i32(0).bytes(), 0, false},
        {"negative count", BytesBuilder().i32(-3).i32(1).text("a").i32(1).bytes(), 0, true},
        {"no count", BytesBuilder().i16(1).bytes(), 0, true},
        {"empty file", "", 0, true},
        {"count above the records", BytesBuilder().i32(5).i32(1).text("a").i32(1).i32(2).text("b").i32(2).bytes(), 2,
         true},
        {"last record cut in its text", BytesBuilder().i32(2).i32(1).text("a").i32(1).i32(2).i16(10).raw("abc").bytes(),
         1, true},
        {"last record cut in its value", BytesBuilder().i32(2).i32(1).text("a").i32(1).i32(2).text("b").i16(7).bytes(),
         1, true},
        {"negative text count reads as empty", BytesBuilder().i32(1).i32(1).i16(-4).i32(9).bytes(), 1, false},
        {"huge count, tiny file", BytesBuilder().i32(0x7FFFFFFF).i32(1).text("a").i32(1).bytes(), 1, true},
    };
    for (const Case& c : cases) {
        // Without the reset, rows of earlier cases would still be in the map and c.rows would no
        // longer describe this case alone.
        CConfigDataMgr::resetAll();
        ::testing::internal::CaptureStderr();
        read(eConfigData_GlobalParam, c.bytes);
        // googletest allows one stderr capture at a time, so this one has to end before the next
        // pass begins its own.
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(mgr()->FindDataMapByType(eConfigData_GlobalParam).size(), c.rows) << c.what;
        // Compared in both directions: a damaged table must be reported, and an intact one must
        // not be.
        EXPECT_EQ(log.find("config: the table globalParam.aps is damaged") != std::string::npos, c.damaged)
            << c.what << ": " << log;
    }
}

TEST_F(BinaryCache, CountOfEmptyRecordsIsBoundByTheFileSize) {
    // Fish records have no fields; a huge count must not make rows out of nothing.
    EXPECT_EQ(read(eConfigData_Fish, BytesBuilder().i32(0x7FFFFFFF).bytes()), 0);
    // Reading a record without fields consumes nothing, so the end of the file never stops the
    // loop. The bytes left after the count are the limit instead: three bytes allow three rows,
    // none allow none.
    EXPECT_EQ(read(eConfigData_Fish, BytesBuilder().i32(0x7FFFFFFF).raw("abc").bytes()), 3);
    EXPECT_EQ(mgr()->FindDataMapByType(eConfigData_Fish).size(), 3u);
}

TEST_F(BinaryCache, TextsEndAtAnEmbeddedZeroAndDuplicateUidsKeepFileOrder) {
    // Three records: uid 5 "first" with value 1, uid 5 "second" with value 2, and uid 2 "other"
    // with value 3. The explicit length 12 keeps the zero byte and "hidden" in the file; a plain
    // literal would end at the zero.
    const std::string bytes = BytesBuilder()
                                  .i32(3)
                                  .i32(5)
                                  .text(std::string("first\0hidden", 12))
                                  .i32(1)
                                  .i32(5)
                                  .text("second")
                                  .i32(2)
                                  .i32(2)
                                  .text("other")
                                  .i32(3)
                                  .bytes();
    EXPECT_EQ(read(eConfigData_GlobalParam, bytes), 3);
    GlobalParamList* list = GlobalParamList::SharedGlobalParamList();
    ASSERT_EQ(list->size(), 3u);
    // uid order, then file order for equal uids
    EXPECT_EQ((*list)[0]->paramName, "other");
    EXPECT_EQ((*list)[1]->paramName, "first");
    EXPECT_EQ((*list)[2]->paramName, "second");
    // The text is cut at the zero, yet all 12 of its bytes must be consumed. If reading stopped at
    // the zero, "hidden" would be taken for the value and the 1 would be lost.
    EXPECT_EQ(GlobalParamList::getConfigByName("first")->paramValue, 1);
    EXPECT_EQ(GlobalParamList::getConfigByName("hidden"), nullptr);
    // With two rows under uid 5, the lookup gives the one that came first in the file.
    EXPECT_EQ(static_cast<GlobalParamConfig*>(mgr()->FindDataByUid(5, eConfigData_GlobalParam))->paramName, "first");
    // eConfigData_All finds a row without being told its kind.
    EXPECT_EQ(static_cast<GlobalParamConfig*>(mgr()->FindDataByUid(2, eConfigData_All))->paramName, "other");
    EXPECT_EQ(mgr()->FindDataByUid(9, eConfigData_All), nullptr);
}

TEST_F(BinaryCache, RecordsOfEveryCacheKind) {
    // Records carry no field names or sizes, so the order and width of each write here must match
    // the reader exactly. One field of the wrong width shifts everything after it, which is why
    // late fields such as repeatTime and swimTime are good witnesses.
    read(eConfigData_Scene, BytesBuilder().i32(1).i32(3).i32(90000).listI16({7, -8}).bytes());
    read(eConfigData_SceneTroop, BytesBuilder().i32(1).i32(3).i32(11).i32(500).i16(-20).i16(30).i32(6).i16(2).bytes());
    read(eConfigData_SwimAction,
         BytesBuilder().i32(1).i32(4).i16(2).i16(1).i16(-1).i16(2).i16(-2).i16(3).i16(-3).i32(5).i32(1500).bytes());
    read(eConfigData_Troop, BytesBuilder().i32(1).i32(11).i32(99).i16(39).i16(128).i16(-5).i16(6).bytes());
    read(eConfigData_Room, BytesBuilder()
                               .i32(1)
                               .i8(0xFF)
                               .i8(2)
                               .text("VIP")
                               .i32(100)
                               .i32(-1)
                               .listI32({1, 10, 100})
                               .listI16({30})
                               .listI16({4, 5})
                               .bytes());
    read(eConfigData_NewResources, BytesBuilder().i32(1).i8(1).text("ui/main.plist").i8(2).bytes());
    read(eConfigData_UpdateFileList, BytesBuilder().i32(1).i32(8).text("data.res").i32(12).bytes());

    SceneConfig* scene = SceneList::getSceneConfigById(3);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->duration, 90000);
    EXPECT_EQ(scene->bonusFishType, (std::vector<short>{7, -8}));

    ASSERT_EQ(SceneTroopList::getConfigBySceneId(3).size(), 1u);
    SceneTroopConfig* st = SceneTroopList::getConfigBySceneId(3)[0];
    EXPECT_EQ(st->troopId, 11);
    EXPECT_EQ(st->p_x, -20);
    EXPECT_EQ(st->swimLineId, 6);
    EXPECT_EQ(st->repeatTime, 2);

    SwimActionConfig* action = SwimActionList::getSwimActionConfigById(4);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionType, 2);
    EXPECT_EQ(action->p3_y, -3);
    EXPECT_EQ(action->swimTime, 1500);

    // 128 doesn't fit a signed byte, so this also shows that the field is read with its full 16
    // bits.
    EXPECT_EQ(TroopList::getConfigByTroopId(11).at(0)->attachFishType, 128);

    RoomConfig* room = RoomList::getCfgByRoomIdOnlineId(-1, 2);
    ASSERT_NE(room, nullptr) << "a room id byte of 0xFF is key -1";
    // The byte is sign-extended: 0xFF becomes -1, which is 0xFFFFFFFF as an unsigned uid. Zero
    // extension would give 255 and the lookup by -1 would fail.
    EXPECT_EQ(room->getUid(), 0xFFFFFFFFu);
    EXPECT_EQ(room->roomName, "VIP");
    EXPECT_EQ(room->goldsUpLimit, -1);
    EXPECT_EQ(room->bulletSize, (std::vector<int>{1, 10, 100}));
    EXPECT_EQ(room->bossType, std::vector<short>{30});
    EXPECT_EQ(room->extraList, (std::vector<short>{4, 5}));

    NewResourcesList* res = NewResourcesList::SharedNewResourcesList();
    ASSERT_EQ(res->size(), 1u);
    EXPECT_EQ((*res)[0]->resourceName, "ui/main.plist");
    EXPECT_EQ((*res)[0]->usedType, 2);

    EXPECT_EQ(UpdateFileList::getConfigByName("data.res")->version, 12);
}

TEST_F(BinaryCache, MultiRowLookupsRefillOneVector) {
    read(eConfigData_Troop, BytesBuilder()
                                .i32(3)
                                .i32(3)
                                .i32(1)
                                .i16(1)
                                .i16(0)
                                .i16(0)
                                .i16(0)
                                .i32(5)
                                .i32(2)
                                .i16(2)
                                .i16(0)
                                .i16(0)
                                .i16(0)
                                .i32(5)
                                .i32(3)
                                .i16(3)
                                .i16(0)
                                .i16(0)
                                .i16(0)
                                .bytes());
    std::vector<TroopConfig*>& first = TroopList::getConfigByTroopId(3);
    // Has to be checked before the next lookup, which refills the vector that this reference
    // points to.
    ASSERT_EQ(first.size(), 1u);
    std::vector<TroopConfig*>& second = TroopList::getConfigByTroopId(5);
    // Both references name the same vector, so `first` now shows the rows of troop 5. A caller
    // that needs a result beyond the next lookup must copy it.
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->fishId, 2);
    EXPECT_EQ(second[1]->fishId, 3);
    // A lookup without a match empties the shared vector too, so no rows of troop 5 linger in it.
    EXPECT_TRUE(TroopList::getConfigByTroopId(4).empty());

    // Two records share line id 7: actions 1 and 2 starting at 0, then action 3 starting at 100.
    read(eConfigData_SwimLine,
         BytesBuilder().i32(2).i32(7).listI32({1, 2}).i32(0).i32(7).listI32({3}).i32(100).bytes());
    std::vector<SwimLineConfig*>& lines = SwimLineList::getConfigByLineId(7);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->swimActions, (std::vector<int>{1, 2})) << "the earlier record first";
    EXPECT_EQ(lines[1]->startTime, 100);
}

TEST_F(BinaryCache, WrittenRecordsReadBack) {
    RoomConfig room;
    // A negative room id checks that the single byte written for it comes back with its sign.
    room.roomId = -1;
    room.onlineId = 3;
    room.roomName = "房间";
    room.bulletSize = {1, 2};
    room.bossType = {9};
    room.extraList = {1};
    SceneConfig scene;
    scene.sceneId = 4;
    scene.bonusFishType = {1, 2, 3};

    // Both writes use this buffer from its start. Bytes left over from the room do no harm, since
    // only the length told by ftell is passed on to read().
    char buffer[256] = {};
    FILE* f = fmemopen(buffer, sizeof buffer, "wb");
    // SaveToBinary writes the record alone, so the leading count the reader expects has to be
    // written first.
    BinIO::writeI32(f, 1);
    room.SaveToBinary(f);
    // The length must be taken while the stream is open, and the buffer used only after fclose,
    // which flushes what stdio still holds back.
    const long roomBytes = std::ftell(f);
    std::fclose(f);
    read(eConfigData_Room, std::string(buffer, static_cast<size_t>(roomBytes)));

    f = fmemopen(buffer, sizeof buffer, "wb");
    BinIO::writeI32(f, 1);
    scene.SaveToBinary(f);
    const long sceneBytes = std::ftell(f);
    std::fclose(f);
    read(eConfigData_Scene, std::string(buffer, static_cast<size_t>(sceneBytes)));

    RoomConfig* back = RoomList::getCfgByRoomIdOnlineId(-1, 3);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->roomName, "房间");
    EXPECT_EQ(back->extraList, std::vector<short>{1});
    EXPECT_EQ(SceneList::getSceneConfigById(4)->bonusFishType, (std::vector<short>{1, 2, 3}));
}

TEST_F(BinaryCache, LoadFromBinaryReadsTheMd5NamedCachesAndSkipsMissingOnes) {
    // putStored files a cache under its MD5 name and putPlain under the readable one; only the
    // first kind is found by the loader.
    dirs.putStored("globalParam.aps", param(BytesBuilder().i32(1), 1, "bulletTimeInterval", 330).bytes());
    dirs.putStored("sceneConfig.aps", BytesBuilder().i32(1).i32(2).i32(10).listI16({}).bytes());
    dirs.putPlain("troopConfig.aps", BytesBuilder().i32(1).i32(1).i32(1).i16(1).i16(0).i16(0).i16(0).bytes());
    // Succeeds although only two usable caches exist: a missing one is skipped and isn't a
    // failure.
    EXPECT_TRUE(mgr()->LoadFromBinary());
    EXPECT_TRUE(mgr()->isBinaryLoaded());
    EXPECT_EQ(GlobalParamList::getConfigByName("bulletTimeInterval")->paramValue, 330);
    EXPECT_NE(SceneList::getSceneConfigById(2), nullptr);
    EXPECT_TRUE(TroopList::SharedTroopList()->empty()) << "a cache under its plain name is not read";
}

} // namespace
