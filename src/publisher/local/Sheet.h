#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Publisher {
using namespace Engine;

/// One of the stand-in's screens: a titled panel over everything that the game draws.
class Sheet : public Component {
public:
    struct Options {
        std::string name;
        std::string title;
        float height = 0.f;
        /// As a device stops a game while an advert or the store covers it.
        bool stopsTime = false;
    };

    static constexpr float Width = 920.f;
    static constexpr Color NoteColor = Color::Hex(0xc9d1f5);

    static Sheet& Open(SceneObject& parent, const Options& options);

    RectTransform& Backdrop() const { return *_backdrop; }
    RectTransform& Panel() const { return *_panel; }
    /// A band across the panel, with its middle that far below the panel's top.
    RectTransform& Row(std::string name, float depth, float height) const;
    void AddPicture(Sprite picture, float depth, float size) const;
    void AddCloseButton(Action action) const;
    void Close();

    static Label& AddText(RectTransform& place, std::string_view text, float fontSize, Color color = Colors::White);
    /// `color` is a variant of the button's skin.
    static Button& AddButton(RectTransform& place, std::string_view text, std::string_view color, Action action);
    static void AddSwitch(RectTransform& place, std::string_view text, bool isOn, std::function<void(bool)> onChanged);

private:
    Ref<RectTransform> _backdrop;
    Ref<RectTransform> _panel;
    std::optional<float> _timeScaleBefore;
};

} // namespace Publisher
