/*
 * Fills one scene with samples of the engine's widgets, text, fills, materials and world objects.
 * Small helpers create an image, a caption or a button and hand back what the larger ones build
 * on. Controls report to the log through handlers, which makes their effect visible from outside.
 * Two buttons at the bottom lead to other scenes; their logging action is replaced after they are
 * made.
 */
#include "sample_game/SampleGame.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace Sample {

namespace {

RectTransform& AddImage(SceneObject& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size) {
    RectTransform& rect = parent.AddRect(std::move(name)).Place(position, size);
    rect.Add<Image>(sprite);
    return rect;
}

Label& AddCaption(SceneObject& parent, std::string_view text) {
    return parent.AddRect("Caption").Stretch(10.f).Add<Label>(text, 48.f);
}

// The name serves as the object's name, the caption and the logged text. The action keeps a copy
// of it, since the caller's string may be gone by the time of a click.
void AddButton(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size = {300.f, 120.f}) {
    RectTransform& rect = AddImage(parent, name, "widgets/button@green", position, size);
    rect.Add<Button>().ClickAction = [name] { Log::Info("clicked {}", name); };
    AddCaption(rect, name);
}

void AddControls(SceneObject& canvas) {
    AddCaption(canvas.AddRect("Heading").Place({0.f, 890.f}, {1000.f, 100.f}),
               "Play with <color=yellow>all</color> this");
    AddButton(canvas, "Play", {-340.f, 760.f});

    RectTransform& toggle = AddImage(canvas, "Toggle", "widgets/toggle-track@off", {-50.f, 760.f}, {152.f, 76.f});
    toggle.Add<Toggle>().OnValueChanged.Subscribe(&toggle, [&toggle](bool on) {
        // The image starts with the off sprite, and this handler is what changes it; the toggle is
        // given no image of its own here.
        toggle.Get<Image>()->SetSprite(on ? "widgets/toggle-track@on" : "widgets/toggle-track@off");
    });

    RectTransform& well = AddImage(canvas, "Field", "widgets/well", {290.f, 760.f}, {400.f, 100.f});
    TextField& field = well.Add<TextField>();
    // The empty caption is the label in which the field shows its text.
    field.Display = AddCaption(well, "");
    field.OnEndEdit.Subscribe(&well, [](const std::string& text) { Log::Info("typed {}", text); });
}

void AddList(SceneObject& canvas) {
    RectTransform& view = AddImage(canvas, "List", "widgets/well", {-340.f, 380.f}, {340.f, 520.f});
    view.Add<ClipMask>();
    // Half of the 1200 height is 600, so the offset of -600 puts the content's top edge at the top
    // of the view. The nine rows need 9 * 120 + 8 * 10 = 1160, which fits; more than one further
    // row's worth of space is not left, so the height has to grow with the list.
    RectTransform& content = view.AddRect("Content").Place(Anchor::Top, {0.f, -600.f}, {340.f, 1200.f});
    content.Add<VerticalLayout>().SetSpacing(10.f);
    for (int row = 1; row <= 9; ++row)
        AddButton(content, fmt::format("Row {}", row), {});
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.Content = content;
    scroll.OnValueChanged.Subscribe(&view, [](Vec2 position) {
        // The position's y falls to 0 at the bottom. The event may come many times there, but the
        // line is logged once.
        if (position.y <= 0.f)
            Log::WriteOnce(LogLevel::Info, "scrolled to the end");
    });
}

void AddScripts(SceneObject& canvas) {
    RectTransform& panel = AddImage(canvas, "Scripts", "widgets/panel", {185.f, 380.f}, {660.f, 520.f});
    // Eight texts in two columns make four rows: 600 by 440 within a panel of 660 by 520.
    panel.Add<GridLayout>().SetCellSize({300.f, 110.f}).SetColumns(2);
    for (const char* text : {"Größe", "Победа", "勝利 승리", "ชัยชนะ", "انتصار 12", "ניצחון",
                             "<b>Bold</b> <size=60%>small</size>", "Up <voffset=0.3em>here</voffset>"})
        AddCaption(panel.AddRect("Cell"), text);
}

void AddFills(SceneObject& canvas) {
    RectTransform& row = canvas.AddRect("Fills").Place({0.f, 0.f}, {1000.f, 160.f});
    row.Add<HorizontalLayout>().SetSpacing(40.f);
    // The items of the row pass an empty position, as the layout places them. Their widths and
    // gaps add up to 760 + 3 * 40 = 880 of the 1000 available.
    AddImage(row, "Bar", "widgets/button@yellow", {}, {360.f, 100.f}).Get<Image>()->SetFillAmount(0.6f);
    Image& dial = *AddImage(row, "Dial", "widgets/circle", {}, Vec2(130.f)).Get<Image>();
    dial.Fill = FillMode::Clockwise;
    dial.SetFillAmount(0.7f);
    AddImage(row, "Faded", "widgets/card@gold", {}, Vec2(140.f)).Add<CanvasGroup>().SetAlpha(0.4f);
    // A whole turn ends where it began, so the endless repeat shows no jump.
    RotateBy(AddImage(row, "Spinner", "widgets/spinner", {}, Vec2(130.f)), {0.f, 0.f, -360.f}, 1.f).Forever();
}

void AddMaterials(SceneObject& root) {
    float x = -13.3f;
    for (const char* effect :
         {"_FadeAmount", "_HitEffectBlend", "_Glow", "_ShineLocation", "_GreyscaleBlend", "_ClipUvUp"}) {
        // x is raised before it is used, so the six badges stand at -9.5, -5.7, -1.9, 1.9, 5.7 and
        // 9.5, even about the middle.
        SceneObject& badge = root.AddChild(effect, {x += 3.8f, -5.f, 0.f});
        // Each badge sets its value on a material of its own, so that one effect does not show on
        // the others.
        Material& material = badge.Add<SpriteRenderer>("widgets/badge@red").OwnMaterial();
        material.EnableKeyword("GLOW_ON");
        material.EnableKeyword("SHINE_ON");
        // The same string names the object and the material property, so an entry in the list has
        // to be a property's exact name.
        material.SetFloat(effect, 0.6f);
    }
}

void AddWorld(SceneObject& root) {
    root.AddChild("Sliced", {-7.f, -11.f, 0.f}).Add<SpriteRenderer>("widgets/card@blue").SetSliced({10.f, 5.f});
    root.AddChild("Tiled", {6.f, -11.f, 0.f}).Add<SpriteRenderer>("widgets/plus").SetTiled({9.6f, 4.8f});
    root.AddChild("Line").Add<LineRenderer>().SetPositions({-12.f, -15.f, 0.f}, {12.f, -16.f, 0.f});
    // 60 particles a second that live for 1 second make about 60 in the air at a time.
    root.AddChild("Fountain", {6.f, -22.f, 0.f})
        .Add<ParticleSystem>(ParticleSettings{
            .rate = 60.f, .loop = true, .spread = 70.f, .lifetime = 1.f, .speed = {8.f, 13.f}, .gravity = 20.f});
    SceneObject& sign = Canvas::AddWorld(root, "Sign", {480.f, 200.f}).Object();
    sign.SetPosition({-6.f, -20.f, 0.f});
    AddCaption(sign, "A canvas in the world, with words that wrap");
}

} // namespace

void BuildShowcase(SceneObject& root) {
    SceneObject& canvas = Canvas::AddOverlay(root, "Canvas").Object();
    AddControls(canvas);
    AddList(canvas);
    AddScripts(canvas);
    AddFills(canvas);
    AddButton(canvas, "Gallery", {340.f, -880.f});
    // Takes the place of the logging action from AddButton, so this click loads the scene and logs
    // nothing here. The name has to match the one given to AddButton.
    canvas.Find("Gallery")->Get<Button>()->ClickAction = [] { Scenes::Load("Sample/Gallery"); };
    AddButton(canvas, "3D", {90.f, -880.f}, {200.f, 120.f});
    canvas.Find("3D")->Get<Button>()->ClickAction = [] { Scenes::Load("Sample/World3D"); };
    AddMaterials(root);
    AddWorld(root);
}

} // namespace Sample
