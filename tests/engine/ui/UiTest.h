#pragma once

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace Engine {

/// An overlay canvas on a screen of the reference size, so that a canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    static constexpr Vec2 Middle{540.f, 960.f};

    UiTest() {
        _host.Device.ScreenSize = {1080, 1920};
        _screen = Canvas::AddOverlay(Scenes::Root(), "Canvas").GetRect();
    }

    static RectTransform& AddBox(ObjectRef parent, Vec2 size = Vec2(200.f), Vec2 offset = Vec2(0.f)) {
        return parent->AddRect("Box").Place(offset, size);
    }

    /// A button that counts its clicks in `_clicks`.
    Button& AddButton(ObjectRef parent, Vec2 offset = Vec2(0.f)) {
        Button& button = AddBox(parent, Vec2(200.f), offset).Add<Button>();
        button.ClickAction = [this] { ++_clicks; };
        return button;
    }

    /// A masked view of 400 by 400 whose content starts at its top left.
    static ScrollView& AddScrollView(ObjectRef parent, Vec2 contentSize) {
        ScrollView& view = AddBox(parent, Vec2(400.f)).Add<ScrollView>();
        view.Object().Add<ClipMask>();
        view.Content = AddBox(view, contentSize);
        view.SetNormalizedPosition(Anchor::TopLeft);
        return view;
    }

    /// Presses and moves in ten frames, and leaves the finger down.
    void Drag(Vec2 from, Vec2 travel) {
        Input::QueuePointerDown(from);
        for (int step = 0; step <= 10; ++step) {
            Input::QueuePointerMove(from + travel * (float(step) / 10.f));
            RunFrames();
        }
    }

    void Release() {
        Input::QueuePointerUp(Input::PointerPosition());
        RunFrames();
    }

    Ref<RectTransform> _screen;
    int _clicks = 0;
};

} // namespace Engine
