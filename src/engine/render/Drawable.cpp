/*
 * Keeps an unordered list of the running drawables, from which each removes itself in constant
 * time through its stored index.
 */
#include "engine/render/Drawable.h"

namespace Engine {
namespace {

std::vector<Drawable*>& Running() {
    static std::vector<Drawable*> running;
    return running;
}

} // namespace

const std::vector<Drawable*>& Drawable::All() {
    return Running();
}

void Drawable::OnEnable() {
    _listIndex = int(Running().size());
    Running().push_back(this);
}

void Drawable::Delist() {
    if (_listIndex < 0)
        return;
    Drawable* last = Running().back();
    Running()[std::size_t(_listIndex)] = last;
    last->_listIndex = _listIndex;
    Running().pop_back();
    // Set last, because `last` may be this very object.
    _listIndex = -1;
}

} // namespace Engine
