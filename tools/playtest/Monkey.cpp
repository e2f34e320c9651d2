#include "playtest/Monkey.h"

#include "engine/core/Time.h"
#include "engine/ui/Ui.h"
#include "playtest/Sight.h"

#include <cstring>

namespace Playtest {

namespace {

constexpr float LongestIdleSeconds = 0.4f;
constexpr float LongestPauseSeconds = 900.f;
constexpr int MinutesInADay = 24 * 60;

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

} // namespace

void Monkey::Play(double seconds) {
    _stage.RequireGame();
    if (_stage.Pointer.IsDown())
        _stage.Pointer.Release();
    // Counted in frames, since pauses make real time leap.
    const double lastFrame = Time::FrameCount() + seconds / Time::FrameStep;
    while (Time::FrameCount() < lastFrame) {
        Act();
        _stage.Wait(_chance.Range(0.f, LongestIdleSeconds));
        FailOnNegativeAmount(_stage);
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
    else if (roll < 96)
        Fight();
    else if (roll < 98)
        _stage.Background(_chance.Range(0.f, LongestPauseSeconds));
    else
        JumpClock();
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
