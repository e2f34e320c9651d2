#include "engine/tween/TweenNode.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Frames that add up to a duration reach it, however the sum was rounded.
constexpr double Tolerance = 0.00001;
/// Far enough before a step's time that not even a callback at its very start counts as reached.
constexpr double BeforeTheStart = -1.0;

bool Reaches(double time, double mark) {
    return time >= mark - Tolerance;
}

} // namespace

TweenValue TweenPath::Straight(const TweenPath& path, float progress) {
    return progress == 1.f ? glm::vec4(path.To) : LerpUnclamped<glm::vec4>(path.From, path.To, progress);
}

void TweenNode::StartFrom(TweenValue value) {
    Path.From = value;
    _hasFrom = true;
    if (Write)
        Write(value);
    MeasureBySpeed();
}

void TweenNode::UseDurationAsSpeed() {
    _speed = Duration;
    MeasureBySpeed();
}

void TweenNode::MeasureBySpeed() {
    if (_speed <= 0.f || !Write)
        return;
    const glm::vec4 from = _hasFrom || !Read ? Path.From : Read();
    Duration = glm::length(IsRelative ? glm::vec4(Path.To) : Path.To - from) / _speed;
}

void TweenNode::AddStep(float time, TweenNode& step) {
    step._isStep = true;
    _isIdle = false;
    const auto place =
        _steps.insert(std::ranges::upper_bound(_steps, time, {}, &Step::Time), {time, false, Tween(step)});
    _settledSteps = std::min(_settledSteps, std::uint32_t(place - _steps.begin()));
    Duration = std::max(Duration, float(time + step.Length()));
}

// Most frames of a timer or a sequence between its steps do nothing but move its time on. Such a frame reads no more
// than the first cache line, and it makes the same checks as the whole way and sets the same values.
void TweenNode::Advance(float seconds) {
    const double time = _elapsed + seconds;
    if (double playhead; _isIdle && IsIdleTo(time, playhead)) {
        _elapsed = time;
        _playhead = playhead;
        return;
    }
    // Not idle after all should a step's start fail.
    _isIdle = false;
    PlayTo(time);
    _isIdle = _hasBegun && !Write && !OnUpdate && EasingCurve.IsEmpty();
    _nextStepTime = _settledSteps < _steps.size() ? _steps[_settledSteps].Time : std::numeric_limits<float>::infinity();
}

bool TweenNode::IsIdleTo(double time, double& playhead) const {
    if (!Reaches(time, Delay) || (LoopCount != Endless && Reaches(time, Length())) || LoopAt(time) != _loop)
        return false;
    playhead = double(Eased(Easing, ProgressAt(time, _loop))) * Duration;
    return playhead >= _playhead && !Reaches(playhead, _nextStepTime);
}

void TweenNode::Complete() {
    if (LoopCount != Endless && !_isFinished)
        PlayTo(std::numeric_limits<double>::infinity());
    Kill();
}

void TweenNode::Kill() {
    _isKilled = true;
    for (const Step& step : _steps)
        if (step.Child._node->Generation == step.Child._generation)
            step.Child._node->Kill();
}

void TweenNode::Recycle() {
    Kill();
    const std::uint32_t generation = Generation + 1;
    std::vector<Step> steps = std::move(_steps);
    steps.clear();
    *this = TweenNode();
    Generation = generation;
    _steps = std::move(steps);
}

void TweenNode::Begin() {
    _hasBegun = true;
    if (!_isStep)
        MeasureBySpeed();
    if (Read && !_hasFrom)
        Path.From = Read();
    if (IsRelative)
        Path.To += glm::vec4(Path.From);
}

// Any callback may kill or complete this very tween, hence the checks between the stages.
void TweenNode::PlayTo(double time) {
    _elapsed = time;
    if (!Reaches(time, Delay))
        return;
    if (!_hasBegun)
        Begin();
    const bool isOver = LoopCount != Endless && Reaches(time, Length());
    const int loop = isOver ? LoopCount - 1 : LoopAt(time);
    TurnLoopsUntil(loop);
    if (IsAlive())
        Show(ProgressAt(isOver ? std::numeric_limits<double>::infinity() : time, loop));
    if (OnUpdate && IsAlive() && !std::isinf(time))
        Guarded(OnUpdate);
    if (isOver && IsAlive())
        Finish();
}

void TweenNode::RewindTo(double time) {
    if (!_hasBegun || time >= _elapsed || _elapsed < 0.0)
        return;
    _elapsed = time;
    _isFinished = _isFinished && Reaches(time, Length());
    _loop = LoopAt(time);
    if (Reaches(time, Delay))
        Show(ProgressAt(time, _loop));
    else if (Write)
        Show(0.f);
    else
        RewindStepsTo(BeforeTheStart);
}

void TweenNode::Finish() {
    _isFinished = true;
    // A step stays, since its sequence may loop.
    if (!_isStep)
        Kill();
    if (OnComplete)
        Guarded(OnComplete);
}

int TweenNode::LoopAt(double time) const {
    if (LoopCount == 1)
        return 0;
    // An endless loop that takes no time runs once a frame.
    if (Duration <= 0.f)
        return LoopCount == Endless ? _loop + 1 : 0;
    return int(std::clamp((time - Delay + Tolerance) / Duration, 0.0, LoopCount - 1.0));
}

float TweenNode::ProgressAt(double time, int loop) const {
    const float progress = Duration > 0.f ? Clamp01(float((time - Delay) / Duration - loop)) : 1.f;
    return LoopKind == Loop::BackAndForth && loop % 2 == 1 ? 1.f - progress : progress;
}

/// Steps must see the end of every loop, however long the frame was.
void TweenNode::TurnLoopsUntil(int loop) {
    for (; _loop < loop && !_steps.empty() && IsAlive(); ++_loop) {
        const bool wasBackwards = LoopKind == Loop::BackAndForth && _loop % 2 == 1;
        if (!wasBackwards)
            PlayStepsTo(Duration);
        if (wasBackwards || LoopKind == Loop::Restart)
            RewindStepsTo(BeforeTheStart);
    }
    _loop = loop;
}

void TweenNode::Show(float progress) {
    const float eased = EasingCurve.IsEmpty() ? Eased(Easing, progress) : EasingCurve.Evaluate(progress);
    if (Write)
        Guarded([&] { Write(Path.ValueAt(Path, eased)); });
    else if (const double time = double(eased) * Duration; time >= _playhead)
        PlayStepsTo(time);
    else
        RewindStepsTo(time);
}

void TweenNode::PlayStepsTo(double time) {
    _playhead = time;
    for (std::size_t i = _settledSteps; i < _steps.size() && Reaches(time, _steps[i].Time) && IsAlive(); ++i) {
        TweenNode* step = _steps[i].IsFinished ? nullptr : _steps[i].Child.Node();
        if (!step)
            continue;
        // A step finishes before its callback, which may play this sequence on.
        if (!step->_isFinished)
            step->PlayTo(std::max(time - _steps[i].Time, time >= Duration ? step->Length() : 0.0));
        NoteFinished(i, *step);
    }
    while (_settledSteps < _steps.size() && _steps[_settledSteps].IsFinished)
        ++_settledSteps;
}

void TweenNode::RewindStepsTo(double time) {
    _playhead = time;
    _settledSteps = 0;
    for (std::size_t i = _steps.size(); i-- > 0;)
        if (TweenNode* step = _steps[i].Child.Node()) {
            step->RewindTo(time - _steps[i].Time);
            NoteFinished(i, *step);
        }
}

/// A callback may have added steps, and moved this one on: then it is looked at again next time.
void TweenNode::NoteFinished(std::size_t index, const TweenNode& step) {
    if (index < _steps.size() && _steps[index].Child._node == &step)
        _steps[index].IsFinished = step._isFinished;
}

} // namespace Engine
