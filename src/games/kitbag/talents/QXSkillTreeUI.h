#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/talents/QXSkillTreeConfig.h"

namespace Engine {
class Image;
class LayoutGroup;
class ScrollView;
} // namespace Engine

namespace Kitbag {

class QXSkillTreeCard;
class QXSkillTreeLine;
class QXSkillTreeLock;
struct QXTalentConfig;

/// The menu's talent tree: each column is bought from the bottom up, and locks open with the total that was bought.
class QXSkillTreeUI : public Component {
public:
    static inline Event<> SkillPurchased;

    const QXSkillTreeConfig* _config = nullptr;
    QXTalentConfig* _talentConfig = nullptr;
    Template<QXSkillTreeCard> _cardTemplate;
    Template<QXSkillTreeLine> _lineTemplate;
    Template<QXSkillTreeLock> _lockerTemplate;
    Ref<RectTransform> _scrollViewContentParent;
    Ref<LayoutGroup> _contentLayout;
    Ref<ScrollView> _scrollView;
    Ref<RectTransform> _viewPortRect;
    /// Shades the rows beyond the first closed lock.
    Ref<Image> _backgroundFill;
    Ref<SceneObject> _notificationBubble;
    int _cardSpacing = 0;
    int _initialOffset = 0;
    int _debugScrollIndex = 0;
    float _debugScrollValue = 0.f;

    /// 0 until the tree has been set up.
    static int PurchasedSkillCount();

    void Setup();
    /// Null past the last column.
    Ref<QXSkillTreeLine> GetLine(int index) const;
    void ScrollToElement(int index);
    void LoadData();
    void SaveData();

    void DebugScrollTo() { ScrollToElement(_debugScrollIndex); }
    void DebugScrollTo2();

private:
    void AddLine(int column);
    void AddCard(QXSkillTreeLine& line, const QXSkillTreeConfig::SkillTreeEntry& entry);
    void SizeContent();
    void AddLockers();
    Routine FinishAfterLayout();

    void UpdateLines(bool animate);
    void UpdateLockers(int nextLock, int total);
    void OnCardClicked(QXSkillTreeCard& card);
    void OnUpgradeTokenChanged();
    bool CanAffordCard() const;
    int HighestPurchasableRow() const;
    float CardHeight() const;
    float ContentHeight() const { return _scrollViewContentParent->Size().y; }
    float GetElementPosY(int row) const;

    static inline std::vector<int> _linePurchaseCounts;
    std::vector<Ref<QXSkillTreeLine>> _lines;
    std::vector<Ref<QXSkillTreeLock>> _lockers;
    /// The row of each lock.
    std::vector<int> _lockIndices;
    Tween _bgFillTween;
    Tween _scrollTween;
};

} // namespace Kitbag
