#pragma once

#include "framework/core/PoolerBase.h"
#include "games/road_duel/roads/RQConveyorItem.h"

namespace RQ {

/// One team's items. A match never destroys one: they come from here and go back.
class RQConveyorItemPooler : public PoolerBase<RQConveyorItem> {
public:
    Template<RQConveyorItem> _itemTemplate;

protected:
    void OnWake() override { InitPool(_itemTemplate, 1000, 10000, true); }
    void GetSetup(RQConveyorItem& item) override {
        PoolerBase::GetSetup(item);
        item.Object().SetParent(Ref<Transform>(&Object()));
    }
};

} // namespace RQ
