#include "games/gate_run/scenes/GameScene.h"

#include "engine/render/Camera.h"
#include "games/gate_run/Namespaces.h"
#include "widgets/Widgets.h"

namespace VJ {

void BuildGameScene(SceneObject& root) {
    Camera& camera = root.AddChild("Main Camera", Vec3(0.f, 0.f, -10.f)).Add<Camera>();
    camera.OrthographicSize = 9.6f;
    camera.Background = Color::Hex(0x1d2140);
    RectTransform& screen = AddScreen(root, "MenuCanvas");
    AddLabel(screen, "Title", TopBand(300.f, 200.f), "GATE RUN", Styles::Heading.Sized(96.f));
}

} // namespace VJ
