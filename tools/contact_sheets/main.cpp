/*
 * Draws the sprites of the catalog onto numbered PNG sheets, each sprite in a captioned cell. The
 * command line gives the output folder and, if wanted, a content folder to narrow the list.
 * SaveSheets cuts the list into pages, and SaveSheet lays out one page as a canvas, steps the game
 * to draw it and saves the screen.
 */
#include "engine/host/HeadlessGame.h"
#include "engine/host/gl/OffscreenScreen.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <CLI/CLI.hpp>

using namespace Engine;

namespace {

constexpr Vec2i SheetSize{1920, 1440};
constexpr int Columns = 12;
constexpr int Rows = 8;
constexpr std::size_t SpritesPerSheet = Columns * Rows;
// A cell is 160 by 180 pixels, and a sheet holds 96 of them.
constexpr Vec2 CellSize{SheetSize.x / Columns, SheetSize.y / Rows};
constexpr float CaptionHeight = 34.f;

void AddCell(SceneObject& sheet, int index, Sprite sprite) {
    // Index 13 is column 1, row 1, so its centre is (240, 270). The y is negated below because the
    // cell is placed downwards from the top left corner.
    const Vec2 centre = (Vec2(index % Columns, index / Columns) + 0.5f) * CellSize;
    RectTransform& cell = sheet.AddRect("Cell").Place(Anchor::TopLeft, {centre.x, -centre.y}, CellSize - 4.f);
    cell.Add<Image>(Sprite(), Color::Hex(0x7f8aa8));
    cell.AddRect("Sprite").Stretch(4.f, 4.f, 4.f, CaptionHeight).Add<Image>(sprite, Color(), ImageMode::KeepAspect);
    // A name without a slash is kept whole, since npos + 1 wraps round to 0.
    const std::string caption = sprite.Name().substr(sprite.Name().rfind('/') + 1);
    cell.AddRect("Name").Band(0.f, CaptionHeight / 2.f, CaptionHeight).Add<Label>(caption, 15.f).SetMinFontSize(8.f);
}

void SaveSheet(HeadlessGame& game, OffscreenScreen& screen, std::span<const Sprite> sprites,
               const std::filesystem::path& png) {
    Canvas& sheet = Canvas::AddOverlay(Scenes::Root(), "Sheet");
    sheet.ReferenceSize = SheetSize;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        AddCell(sheet.Object(), int(i), sprites[i]);
    game.Step();
    screen.SaveScreenshot(png);
    fmt::print("{}\n", png.string());
    // All sheets share one scene, so a finished sheet is hidden or it would show up in the next
    // screenshot.
    sheet.Object().SetActive(false);
}

void SaveSheets(std::string_view contentFolder, const std::filesystem::path& outputFolder) {
    HeadlessGame game;
    // Set before the screen is made, and equal to the canvas's reference size, so layout units
    // match pixels.
    game.Host.Device.ScreenSize = SheetSize;
    OffscreenScreen screen;
    std::filesystem::create_directories(outputFolder);
    const std::vector<Sprite> all = SpriteCatalog::List(contentFolder);
    // 200 sprites make sheet-01 and sheet-02 with 96 each and sheet-03 with the last 8; an empty
    // list makes no sheet.
    for (std::size_t first = 0; first < all.size(); first += SpritesPerSheet)
        SaveSheet(game, screen, std::span(all).subspan(first, std::min(SpritesPerSheet, all.size() - first)),
                  outputFolder / fmt::format("sheet-{:02}.png", first / SpritesPerSheet + 1));
}

} // namespace

int main(int argc, char** argv) {
    std::string outputFolder;
    std::string contentFolder;
    CLI::App options("Draws every sprite, in every variant, through the game's renderer.");
    options.add_option("output", outputFolder, "The folder for the sheets")->required();
    options.add_option("folder", contentFolder, "Only this folder of content/, such as kitbag/art/weapons");
    CLI11_PARSE(options, argc, argv);
    try {
        SaveSheets(contentFolder, outputFolder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
