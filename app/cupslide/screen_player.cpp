/*
 * Drives a run frame by frame: BeforeFrame compares the screen and level on show with those it
 * last saw, restarts the settling wait when either changed, reports a level's end, then taps or
 * plays. Tap writes a fresh pointer script, which Feed at the end of the same BeforeFrame starts
 * to play. Once Finish has set finishedAt_, no new tap or board play begins, but the script at
 * hand is still fed.
 */
#include "app/cupslide/screen_player.h"

#include <cstdio>
#include <string>

#include "app/cupslide/game_view.h"
#include "app/cupslide/ui_controls.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/flow/level_ctl.h"

namespace cupslide {
namespace {

// Frames a screen is given to finish showing (its tweens, a new level's blocks settling on the
// board) before it is tapped.
constexpr long long kSettleFrames = 45;

}  // namespace

void ScreenPlayer::BeforeFrame(long long frame) {
    using UI::UIState;
    const UIState screen = ScreenShown();
    if (screen != screen_) {
        screen_ = screen;
        settledFrom_ = frame + kSettleFrames;
    }
    LevelCtl* level = LevelOnScreen();
    const int id = level ? level->GetInstanceID() : 0;
    if (id != levelId_) {
        levelId_ = id;
        playFrom_ = -1.0;
        board_.reset();
        // The later deadline wins, so a level that appears in the middle of a wait can lengthen it
        // but not shorten it.
        settledFrom_ = std::max(settledFrom_, frame + kSettleFrames);
    }
    // Comes after the level check, which resets playFrom_; a return to the same level's board
    // keeps the first start time.
    if (screen == UIState::Ingame && playFrom_ < 0.0) playFrom_ = engine::Time::time();
    // The end screen stays up for many frames; endedId_ lets each level be reported once.
    if ((screen == UIState::Endgame || screen == UIState::Timeout) && level &&
        endedId_ != levelId_) {
        endedId_ = levelId_;
        LevelEnded(frame, screen == UIState::Endgame);
    }

    if (frame >= settledFrom_ && !finishedAt_) switch (screen) {
            case UIState::Menu:
                // The menu may stay up for a while after the tap. A tap at frame 100 holds off the
                // next until frame 145.
                if (Tap(frame, {"UiMenu.ClickPlay", "GamePlayCtl.Play"}))
                    settledFrom_ = frame + kSettleFrames;
                break;
            case UIState::Ingame:
                if (mode_ == Mode::Autoplay && level) {
                    if (!board_) board_.emplace();
                    board_->BeforeFrame(frame, *level->gameObject());
                }
                break;
            case UIState::Endgame:
                if (mode_ == Mode::Autoplay && Tap(frame, {"GamePlayCtl.NextLevel"}))
                    settledFrom_ = frame + kSettleFrames;
                break;
            default:
                break;
        }
    taps_.Feed(frame);
}

void ScreenPlayer::LevelEnded(long long frame, bool won) {
    LevelCtl* level = LevelOnScreen();
    const auto number = level ? LevelNumber(*level) : std::nullopt;
    std::string line = "level " + (number ? std::to_string(*number) : std::string("?")) + ": ";
    if (won) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f",
                      playFrom_ < 0.0 ? 0.0 : engine::Time::time() - playFrom_);
        line += std::string("won in ") + seconds + " s";
        if (board_) line += ", " + std::to_string(board_->drops()) + " drops";
    } else {
        line += "lost";
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    ++levelsEnded_;
    if (!firstEndAt_) firstEndAt_ = frame;
    // Running out of time is the expected end of an idle run, so a loss fails only autoplay.
    if (!won) Finish(frame, mode_ == Mode::Autoplay ? 1 : 0);
}

bool ScreenPlayer::Tap(long long frame, std::initializer_list<const char*> methods) {
    for (const char* method : methods)
        if (FindControl(method)) {
            // Replaces the old script, dropping whatever it had left to play.
            taps_ = PointerScript();
            taps_.AddTap(frame, method);
            return true;
        }
    engine::Debug::LogError(std::string("cupslide: the ") + ScreenName(screen_) +
                            " screen shows no control that calls " + *methods.begin());
    Finish(frame, 1);
    return false;
}

// The first finishing frame is kept, and a later call with 0 does not clear a failure.
void ScreenPlayer::Finish(long long frame, int exitCode) {
    if (!finishedAt_) finishedAt_ = frame;
    if (exitCode) exitCode_ = exitCode;
}

}  // namespace cupslide
