/*
 * Builds the match display at the top of the table and keeps its texts current. build has to run
 * first, since the other methods work on the nodes it creates. After that matchSeconds is the
 * shared clock state: setMatchTime sets it, countDown lowers it, and both redraw through
 * showClock. One sprite serves as start and end banner, so each new use has to restore its
 * picture, scale and opacity.
 */
#include "fishing/table/TableMatchBar.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/Armature.h"
#include "shell/ScreenArt.h"
#include "shell/UICtr.h"

#include <cstdio>
#include <string>

void TableMatchBar::build(eng::Node* table, float W, float H) {
    // The match-room box with its room name and ranking.
    MatchInfoBg = TableArt::nine("telphoneInfoBg.png", eng::Rect(13, 13, 131, 6), eng::Size(180, 70));
    MatchInfoBg->setAnchorPoint({0.5f, 0});
    MatchInfoBg->setPosition(W / 2, H - 64 + 5);
    MatchNameL = TableArt::ttf("", 24);
    MatchNameL->setScaleX(0.9f);
    MatchNameL->setTextColor(eng::Color4B(108, 250, 255, 255));
    MatchNameL->setPosition(MatchInfoBg->getContentSize().width / 2, 30);
    MatchInfoBg->addChild(MatchNameL, 3);
    MatchRankL = TableArt::label("0/0", 22);
    MatchRankL->setPosition(MatchInfoBg->getContentSize().width / 2, 7);
    MatchInfoBg->addChild(MatchRankL, 3);
    MatchInfoBg->setVisible(false);
    table->addChild(MatchInfoBg);

    // The match clock with its animation.
    MatchTimeBg = TableArt::nine("match_TimeBg.png", eng::Rect(10, 10, 43, 11), eng::Size(129, 31));
    MatchTimeBg->setAnchorPoint({0.5f, 1});
    MatchTimeBg->setPosition(W / 2 + 10, H - 65);
    const eng::Size tb = MatchTimeBg->getContentSize();
    // Without the animation the clock still works, because the time label is a separate child.
    if (eng::Node* clock = UICtr::shareUICtr()->getNormalDBAnimation("db_jishi_ske.json", "db_jishi_tex.json", "", "",
                                                                     0)) {
        clock->setPosition(-550, tb.height / 2 + 340);
        MatchTimeBg->addChild(clock, 4);
    }
    MatchTimeL = TableArt::label("00:00:00", 22);
    MatchTimeL->setPosition(tb.width / 2 + 10, tb.height / 2);
    MatchTimeBg->addChild(MatchTimeL, 2);
    MatchTimeBg->setVisible(false);
    table->addChild(MatchTimeBg);

    // The start and end banner.
    StartS = TableArt::sprite("font_match_start.png");
    StartS->setPosition(W / 2, H / 2);
    StartS->setScale(0);
    table->addChild(StartS, 8);
}

void TableMatchBar::showClock() {
    const int minutes = matchSeconds / 60;
    const int seconds = matchSeconds % 60;
    char text[32];
    // The format adds the leading zero that %d leaves out: 125 seconds give 2 and 5, shown as
    // "02:05", and 75 give "01:15".
    std::snprintf(text, sizeof text, seconds > 9 ? "0%d:%d" : "0%d:0%d", minutes, seconds);
    MatchTimeL->setString(text);
}

void TableMatchBar::setMatchTime(int seconds, bool hideClock) {
    matchSeconds = seconds < 0 ? 0 : seconds;
    showClock();
    MatchTimeBg->setVisible(!hideClock);
}

void TableMatchBar::readyStartCaption() {
    StartS->setSpriteFrame(std::string("font_match_start.png"));
    StartS->setScale(0);
    StartS->setOpacity(255);
}

// Only the opacity changes here, which is why the next caption has to set it back to 255.
void TableMatchBar::fadeCaption() { StartS->runAction(eng::FadeOut::create(0.3f)); }

bool TableMatchBar::countDown() {
    // At 5 the tick plays and 4 is shown; at 2 the clock goes to 1. The next call finds 1 and ends
    // the match, so 0 is never drawn from here.
    if (matchSeconds > 1) {
        if (matchSeconds <= 5) UICtr::playEffect("fqzs_countDown.mp3", false, false);
        --matchSeconds;
        showClock();
        return true;
    }
    MatchTimeBg->setVisible(false);
    MatchTimeBg->stopAllActions();
    showEndBanner();
    return false;
}

void TableMatchBar::showEndBanner() {
    // Stopping the actions also drops callbacks still queued in a running caption sequence, so an
    // unfinished start show cannot change the end banner.
    StartS->stopAllActions();
    StartS->setSpriteFrame(std::string("font_match_endgame.png"));
    StartS->setVisible(true);
    StartS->setScale(0);
    StartS->setOpacity(255);
    StartS->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f), nullptr));
}

void TableMatchBar::showRank(int rank, int total) {
    if (rank < 0 || total < 0) return;
    MatchRankL->setString(std::to_string(rank) + "/" + std::to_string(total));
}

void TableMatchBar::showRankLabel(bool shown) { MatchRankL->setVisible(shown); }
