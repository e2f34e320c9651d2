#pragma once

#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

/// Shows its object in one configured world and its repetitions, and hides it in all others.
class QXEnableByWorld : public Component {
public:
    int _selectedWorld = 0;

protected:
    void OnStart() override { Object().SetActive(QXGameManager::EffectiveCurrentWorldIndex() == _selectedWorld); }
};

} // namespace Kitbag
