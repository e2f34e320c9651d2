#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct SoundRecipe;

/// A sound, named by the content path of its recipe: "kitbag/sounds/Merge.json". Cheap to copy; the recipe is read on
/// first use. One that is missing or broken is logged once and plays as nothing.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string path);

    /// The clips of the recipes in and below a content folder.
    static std::vector<AudioClip> AllIn(std::string_view folder);

    explicit operator bool() const { return _data != nullptr; }
    std::string Path() const;
    /// "Merge".
    std::string Name() const;
    /// In seconds; known without making the samples.
    float Length() const;
    /// Synthesises the sound; a device does so once and keeps the result.
    std::vector<float> MakeSamples() const;

    /// Why the clip is not fit to ship: it is silent, too loud, or starts or ends with a click.
    std::optional<std::string> FindFlaw() const;

private:
    struct Data;
    const SoundRecipe& Recipe() const;

    std::shared_ptr<Data> _data;
};

} // namespace Engine
