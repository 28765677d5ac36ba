// The station's loaders of the mini-games: what the station loads of each game before it opens
// the game's room choice. Each is registered into its game's row (shell/GameRows.h).
#include "app/GameScreens.h"

#include <string>
#include <vector>

#include "shell/GameRows.h"

namespace {

// The games by their place among the station's tiles.
enum { kBlackJack, kForestParty, kBirdsBeasts, kFruitMachine };

// Joins the parts without padding the number, so n = 2 gives "bj_2.pvr.ccz" and n = 10 gives
// "slwh_10.pvr.ccz". The file names in the packs must follow the same unpadded form. The middle
// std::string is what lets + work on the two C strings.
std::string numbered(const char* prefix, int n, const char* suffix) { return prefix + std::to_string(n) + suffix; }

// The textures of a game, in load order.
std::vector<std::string> texturesOf(int game) {
    std::vector<std::string> out;
    switch (game) {
    case kBlackJack:
        // Blackjack loads its own three textures before sg_1.pvr.ccz; the three other games load
        // sg_1.pvr.ccz first.
        for (int n = 1; n <= 3; ++n) out.push_back(numbered("bj_", n, ".pvr.ccz"));
        out.push_back("sg_1.pvr.ccz");
        break;
    case kForestParty:
        out.push_back("sg_1.pvr.ccz");
        for (int n = 1; n <= 10; ++n) out.push_back(numbered("slwh_", n, ".pvr.ccz"));
        break;
    case kBirdsBeasts:
        out.push_back("sg_1.pvr.ccz");
        for (int n = 1; n <= 12; ++n) out.push_back(numbered("fqzs_", n, ".pvr.ccz"));
        break;
    case kFruitMachine:
        out.push_back("sg_1.pvr.ccz");
        for (int n = 1; n <= 23; ++n) out.push_back(numbered("sgj_", n, ".pvr.ccz"));
        break;
    // A value outside the enum gives an empty list.
    default: break;
    }
    return out;
}

// The files that must be in the writable folder after a game's pack was unpacked, in check order.
std::vector<std::string> checkListOf(int game) {
    std::vector<std::string> out;
    // Adds the .plist of a number and then its texture, so pairs("bj_", 3) gives six names:
    // bj_1.plist, bj_1.pvr.ccz, bj_2.plist and so on up to bj_3.pvr.ccz. It writes into the out of
    // this call through the captured reference.
    auto pairs = [&out](const char* prefix, int count) {
        for (int n = 1; n <= count; ++n) {
            out.push_back(numbered(prefix, n, ".plist"));
            out.push_back(numbered(prefix, n, ".pvr.ccz"));
        }
    };
    switch (game) {
    case kBlackJack: pairs("bj_", 3); break;
    case kForestParty: pairs("slwh_", 10); break;
    case kBirdsBeasts: pairs("fqzs_", 12); break;
    case kFruitMachine:
        // This game doesn't use pairs because its order differs: the 23 textures come first, then
        // the 23 plists, 46 names in all.
        for (int n = 1; n <= 23; ++n) out.push_back(numbered("sgj_", n, ".pvr.ccz"));
        for (int n = 1; n <= 23; ++n) out.push_back(numbered("sgj_", n, ".plist"));
        break;
    default: break;
    }
    return out;
}

// The timed loader's steps of a game.
const std::vector<GameLoader::Step>& stepsOf(int game) {
    // The four tables are function-local statics, so the first call builds them all, whichever
    // game it asks for, and later calls reuse them. That is why a reference to them can be
    // returned. A step holds a group of sounds and one further file name, left empty in the steps
    // that carry sounds.
    static const std::vector<GameLoader::Step> kBlackJackSteps = [] {
        std::vector<GameLoader::Step> steps;
        steps.push_back({{"bj_bet.mp3", "bj_blackjack.mp3", "bj_bust.mp3"}, ""});
        // n takes 2, 5, 8, 11, 14 and 17, and a step takes n to n + 2, so six steps cover cards 2
        // to 19. Cards 20 and 21 share the next step with the button click. A change to the range
        // must keep its size a multiple of three.
        for (int n = 2; n <= 19; n += 3)
            steps.push_back({{numbered("bj_card_", n, ".mp3"), numbered("bj_card_", n + 1, ".mp3"),
                              numbered("bj_card_", n + 2, ".mp3")},
                             ""});
        steps.push_back({{"bj_card_20.mp3", "bj_card_21.mp3", "bj_click_button.mp3"}, ""});
        steps.push_back({{"bj_clock_warning.mp3", "bj_deal.mp3", "bj_draw.mp3"}, ""});
        steps.push_back({{"bj_lose.mp3", "bj_open_Interface.mp3", "bj_or.mp3"}, ""});
        steps.push_back({{"bj_time_out.mp3", "bj_win.mp3"}, ""});
        return steps;
    }();
    // A sound may stand in more than one step, as slwh_bp_pdt.ogg does in the first and the fifth,
    // so the names can't be counted as distinct files.
    static const std::vector<GameLoader::Step> kForestSteps = {
        {{"slwh_bp_pdt.ogg", "slwh_cm_chg.ogg", "slwh_Countdown_1.ogg"}, ""},
        {{"slwh_g_lion.ogg", "slwh_g_monkey.ogg", "slwh_Countdown_2.ogg"}, ""},
        {{"slwh_g_panda.ogg", "slwh_g_rabbit.ogg", "slwh_gxz_bonus.ogg"}, ""},
        {{"slwh_gxz_light.ogg", "slwh_gxz_double.ogg", "slwh_he.ogg"}, ""},
        {{"slwh_bonuslights.ogg", "slwh_bp_pdt.ogg", "slwh_fouranimals.ogg"}, ""},
        {{"slwh_lighting.ogg", "slwh_lion.ogg", "slwh_monkey.ogg"}, ""},
        {{"slwh_panda.ogg", "slwh_place_coin.ogg"}, ""},
        {{"slwh_poniter.ogg", "slwh_r_lion.ogg", "slwh_r_monkey.ogg"}, ""},
        {{"slwh_r_panda.ogg", "slwh_r_rabbit.ogg", "slwh_xian.ogg"}, ""},
        {{"slwh_y_lion.ogg", "slwh_y_monkey.ogg", "slwh_y_panda.ogg"}, ""},
        {{"slwh_y_rabbit.ogg", "slwh_zhuang.ogg"}, ""},
        {{"slwh_fourhappiness.ogg", "slwh_threecircles.ogg"}, ""},
        {{"slwh_error.ogg", "slwh_bonuslights.ogg", "slwh_button.ogg"}, ""},
        {{"slwh_congratulation.ogg", "slwh_fourhappiness.ogg", "slwh_lose.ogg", "slwh_win.ogg"}, ""},
        {{"slwh_matchOver.ogg", "slwh_stars.ogg", "slwh_threecircles.ogg"}, ""},
    };
    static const std::vector<GameLoader::Step> kBirdsSteps = [] {
        std::vector<GameLoader::Step> steps = {
            {{"fqzs_countDown.ogg", "fqzs_crBgMusic.ogg", "fqzs_dengRurnning.ogg"}, ""},
            {{"fqzs_errorEffect.ogg", "fqzs_geziwin.ogg", "fqzs_glBgMusic_1.ogg"}, ""},
            {{"fqzs_glBgMusic_2.ogg", "fqzs_glBgMusic_3.ogg", "fqzs_glBgMusic_4.ogg"}, ""},
            {{"fqzs_glBgMusic_5.ogg", "fqzs_glBgMusic_6.ogg", "fqzs_glBgMusic_7.ogg"}, ""},
            {{"fqzs_glBgMusic_8.ogg", "fqzs_glBgMusic_9.ogg", "fqzs_houziwin.ogg"}, ""},
            {{"fqzs_jinshawin.ogg", "fqzs_kongquewin.ogg", "fqzs_laoyingwin.ogg"}, ""},
            {{"fqzs_pandawin.ogg", "fqzs_resultGoldSound.ogg", "fqzs_resultLostSound.ogg"}, ""},
            {{"fqzs_resultWinSound.ogg", "fqzs_roomSprite.ogg", "fqzs_runEnd.ogg"}, ""},
            {{"fqzs_shark_shoot.ogg", "fqzs_shark_warning.ogg", "fqzs_shiziwin.ogg"}, ""},
            {{"fqzs_switchbet.ogg", "fqzs_tuziwin.ogg", "fqzs_winning.ogg"}, ""},
            {{"fqzs_yafenItem.ogg", "fqzs_yanziwin.ogg", "fqzs_yinshawin.ogg", "fqzs_dianLiu.ogg"}, ""},
        };
        // After the eleven sound steps come twelve steps without sounds that name one plist each,
        // fqzs_1.plist to fqzs_12.plist, which makes 23 steps in all.
        for (int n = 1; n <= 12; ++n) steps.push_back({{}, numbered("fqzs_", n, ".plist")});
        return steps;
    }();
    static const std::vector<GameLoader::Step> kFruitSteps = [] {
        std::vector<GameLoader::Step> steps;
        steps.push_back({{"sgj_result_apple.mp3", "sgj_result_orange.mp3", "sgj_result_bell.mp3"}, ""});
        GameLoader::Step specials;
        // The five results sgj_result_sp1.mp3 to sgj_result_sp5.mp3 go into one step, larger than
        // the groups of two to four around it.
        for (int n = 1; n <= 5; ++n) specials.sounds.push_back(numbered("sgj_result_sp", n, ".mp3"));
        steps.push_back(specials);
        // Plain lists of sounds, which the loop below wraps into steps in this order; with the two
        // steps above they make 17. One group also takes fqzs_countDown.ogg, a sound that the
        // birds and beasts steps load too, so renaming that file touches both tables.
        const std::vector<std::vector<std::string>> rest = {
            {"sgj_result_seven.mp3", "sgj_result_pawpaw.mp3", "sgj_result_star.mp3"},
            {"sgj_chosen_apple_cn.ogg", "sgj_chosen_bar_cn.ogg", "sgj_chosen_bell_cn.ogg"},
            {"sgj_result_bar.mp3", "sgj_result_melon.mp3"},
            {"sgj_chosen_melon_cn.ogg", "sgj_chosen_orange_cn.ogg", "sgj_chosen_pawpaw_cn.ogg"},
            {"sgj_chosen_seven_cn.ogg", "sgj_chosen_star_cn.ogg", "sgj_contrast_lose.ogg"},
            {"sgj_contrast_score.ogg", "sgj_contrast_win.ogg", "sgj_light_glint_all.ogg"},
            {"sgj_light_glint_luck.ogg", "sgj_light_shot_move1.ogg", "sgj_light_shot_move2.ogg"},
            {"sgj_light_shot_move3.ogg", "sgj_light_shot_stop.ogg", "sgj_light_zhsh.ogg"},
            {"sgj_press_apple.ogg", "sgj_press_bar.ogg", "sgj_press_bell.ogg"},
            {"sgj_press_melon.ogg", "sgj_press_orange.ogg", "sgj_press_pawpaw.ogg"},
            {"sgj_press_seven.ogg", "sgj_press_star.ogg", "sgj_reward_type.ogg"},
            {"sgj_rotation_1_1.ogg", "sgj_rotation_1_2.ogg", "sgj_rotation_1_3.ogg"},
            {"sgj_rotation_1_4.ogg", "sgj_rotation_1_5.ogg", "sgj_rotation_1_6.ogg"},
            {"sgj_rotation_1_7.ogg", "sgj_rotation_1_8.ogg", "sgj_rotation_2.ogg", "fqzs_countDown.ogg"},
            {"sgj_rotation_3.ogg", "sgj_rotation_stop_normal.ogg", "sgj_rotation_stop_special.ogg"},
        };
        for (const auto& sounds : rest) steps.push_back({sounds, ""});
        return steps;
    }();
    // A reference has to name some table, so the default covers the fruit machine and any value
    // outside the enum, where texturesOf and checkListOf give an empty list instead.
    switch (game) {
    case kBlackJack: return kBlackJackSteps;
    case kForestParty: return kForestSteps;
    case kBirdsBeasts: return kBirdsSteps;
    default: return kFruitSteps;
    }
}

// Gathers the three lists of one game and passes the load type and the mp3 switch through
// unchanged. The game argument is the local enum, not a GAME_ID value.
GameLoader loaderOf(int game, int loadType, bool musicForMp3) {
    GameLoader loader;
    loader.textures = texturesOf(game);
    loader.checkList = checkListOf(game);
    loader.steps = stepsOf(game);
    loader.loadType = loadType;
    loader.musicForMp3 = musicForMp3;
    return loader;
}

} // namespace

// Each line pairs the id of a game's row with the local enum value that picks its files, and the
// two must name the same game, or a row would load another game's textures and sounds. The load
// types don't follow the enum's order: birds and beasts has 3 and the fruit machine 2. The fruit
// machine alone sets musicForMp3.
void installMiniGameLoaders() {
    games::setLoader(GAME_ID_BLACKJACK, loaderOf(kBlackJack, 0, false));
    games::setLoader(GAME_ID_SLWH, loaderOf(kForestParty, 1, false));
    games::setLoader(GAME_ID_FQZS, loaderOf(kBirdsBeasts, 3, false));
    games::setLoader(GAME_ID_SGJ, loaderOf(kFruitMachine, 2, true));
}
