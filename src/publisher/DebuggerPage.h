#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Publisher {
using namespace Engine;

/// What a debugger page lists its rows on, from the top down.
class DebuggerScreen {
public:
    virtual ~DebuggerScreen() = default;

    virtual void AddLabel(const std::string& text) = 0;
    virtual void AddButton(const std::string& text, Action action) = 0;
    virtual void AddToggle(const std::string& text, bool isOn, std::function<void(bool)> onChanged) = 0;
};

/// A page that a game adds to the publisher's debugger. It is set up afresh whenever it is shown.
class DebuggerPage {
public:
    virtual ~DebuggerPage() = default;

    virtual std::string GetTitle() const = 0;
    virtual int GetOrderIndex() const = 0;
    virtual void SetupScreen(DebuggerScreen& screen) = 0;
};

} // namespace Publisher
