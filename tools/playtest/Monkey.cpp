#include "playtest/Monkey.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "playtest/Sight.h"

#include <cstring>
#include <functional>

namespace Playtest {

namespace {

constexpr float LongestIdleSeconds = 0.4f;
constexpr float LongestPauseSeconds = 900.f;
constexpr int MinutesInADay = 24 * 60;
constexpr float LongestHoldSeconds = 3.f;
/// In frames, of which pause holds about half.
constexpr double LongestFlickSeconds = 20.0;
/// Game time. Even a paused game changes what it shows within this, once a few buttons have been pressed.
constexpr double LockSeconds = 180.0;

/// The game clamps what it stores, so spending more than there is shows only in the log.
bool IsOverdraft(const std::string& line) {
    long long before = 0, after = 0, added = 0;
    const char* change = std::strstr(line.c_str(), "Old: ");
    return change && std::sscanf(change, "Old: %lld, New: %lld, Added: %lld", &before, &after, &added) == 3 &&
           before + added < 0;
}

void FailOnNegativeAmount(Stage& stage) {
    for (const auto& [key, value] : stage.StoredValues())
        if (const int* amount = std::get_if<int>(&value); amount && *amount < 0)
            Fail("the stored {} is {}", key, *amount);
}

void FailOnOverdraft(const Stage& stage) {
    for (const std::string& line : stage.History.Of(Journal::Kind::Log))
        if (IsOverdraft(line))
            Fail("the game spent more than the player had: {}", line);
}

/// What a player would notice changing: the scene, the texts, the buttons that can be pressed, and the store.
std::size_t LookOf(Stage& stage) {
    std::string look = Scenes::CurrentPath();
    for (const Sight::Text& text : Sight::Texts())
        look += '\n' + text.Shown;
    for (const Button* button : Ui::LiveButtons())
        look += '\n' + button->Object().Path();
    for (const auto& [key, value] : stage.StoredValues())
        std::visit([&](const auto& stored) { look += fmt::format("\n{}={}", key, stored); }, value);
    return std::hash<std::string>{}(look);
}

} // namespace

void Monkey::Play(double seconds) {
    _stage.RequireGame();
    if (_stage.Pointer.IsDown())
        _stage.Pointer.Release();
    // Counted in frames, since pauses make real time leap.
    const double lastFrame = Time::FrameCount() + seconds / Time::FrameStep;
    _lastChangeFrame = Time::FrameCount();
    while (Time::FrameCount() < lastFrame) {
        Act();
        Idle(_chance.Range(0.f, LongestIdleSeconds));
        FailOnNegativeAmount(_stage);
        WatchForLock();
    }
    FailOnOverdraft(_stage);
}

void Monkey::Act() {
    const int roll = _chance.Range(0, 100);
    if (roll < 50)
        _stage.Pointer.Tap(AnyButton());
    else if (roll < 60)
        _stage.Pointer.Tap(Anywhere());
    else if (roll < 72)
        DoubleTap();
    else if (roll < 86)
        Drag();
    else if (roll < 94)
        Fight();
    else if (roll < 96)
        HoldPause();
    else if (roll < 98)
        _stage.Background(_chance.Range(0.f, LongestPauseSeconds));
    else
        JumpClock();
}

void Monkey::Idle(double seconds) {
    const std::function<bool()>& moment = _stage.Playing->PauseMoment;
    if (!moment)
        return _stage.Wait(seconds);
    const std::function<bool()>& near = _stage.Playing->MomentNear;
    if (near && near() && _chance.Range(0, 2) == 0)
        return FlickPause();
    if (_stage.WaitUntil(moment, seconds))
        if (const std::optional<Target> pause = PauseButton())
            _stage.Pointer.Tap(*pause);
}

void Monkey::HoldPause() {
    const std::optional<Target> pause = PauseButton();
    if (!pause || !_stage.Playing->PauseMoment)
        return Drag();
    _stage.Pointer.Press(*pause);
    _stage.WaitUntil(_stage.Playing->PauseMoment, _chance.Range(0.f, LongestHoldSeconds));
    _stage.Pointer.Release();
}

/// A press lands a frame after a moment is seen, when what the moment opened may cover the button already. Opened and
/// closed again and again while the moment is near, pause opens in the very frame of about half of those that come.
void Monkey::FlickPause() {
    const Guide& guide = *_stage.Playing;
    const double lastFrame = Time::FrameCount() + LongestFlickSeconds / Time::FrameStep;
    while (Time::FrameCount() < lastFrame && guide.MomentNear()) {
        const std::optional<Target> pause = PauseButton();
        if (!pause)
            return;
        _stage.Pointer.Tap(*pause);
        const std::optional<Target> resume = guide.ResumeButton ? guide.ResumeButton() : std::nullopt;
        if (guide.PauseMoment() || !resume)
            return;
        _stage.Pointer.Tap(*resume);
        if (guide.PauseMoment())
            return;
    }
}

std::optional<Target> Monkey::PauseButton() const {
    return _stage.Playing->PauseButton ? _stage.Playing->PauseButton() : std::nullopt;
}

void Monkey::WatchForLock() {
    const std::size_t look = LookOf(_stage);
    if (std::exchange(_lastLook, look) != look)
        _lastChangeFrame = Time::FrameCount();
    else if (double(Time::FrameCount() - _lastChangeFrame) * Time::FrameStep > LockSeconds)
        Fail("the game is locked: nothing has changed for {} s of play", LockSeconds);
}

void Monkey::DoubleTap() {
    const Target target = AnyButton();
    _stage.Pointer.Tap(target);
    _stage.Pointer.Tap(target);
}

void Monkey::Drag() {
    const Target from = AnyTouchable();
    _stage.Pointer.Drag(from, AnyTouchable());
}

void Monkey::JumpClock() {
    _stage.SetClock(_stage.Clock() + std::int64_t(_chance.Range(-MinutesInADay / 2, 2 * MinutesInADay)) * 60'000);
}

void Monkey::Fight() {
    if (!_stage.Playing->SensibleMoves || !_stage.Playing->SensibleMoves(_stage))
        Drag();
}

Target Monkey::AnyButton() {
    const std::vector<Button*> buttons = Ui::LiveButtons();
    return buttons.empty() ? Anywhere() : Target::Of(buttons[_chance.Next() % buttons.size()]->Object());
}

Target Monkey::AnyTouchable() {
    const std::vector<SceneObject*> objects = Sight::Touchables();
    if (objects.empty() || _chance.Value() < 0.25f)
        return Anywhere();
    return Target::Of(*objects[_chance.Next() % objects.size()]);
}

Target Monkey::Anywhere() {
    return {Vec2{_chance.Value(), _chance.Value()} * Sight::Screen().Size()};
}

} // namespace Playtest
