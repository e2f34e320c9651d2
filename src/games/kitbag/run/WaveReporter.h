/*
 * Declares the reporter and the two enums whose names go into its reports. The class stores only
 * what has to be remembered between one event and a later report.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "games/kitbag/Namespaces.h"

namespace Publisher {
struct ReportValue;
}

namespace Kitbag {

class QXGameManager;

enum class QXGameMode { None = 0, Normal = 10, Replay = 20 };
// These names are sent with the reports, so renaming an enumerator changes the reported data.
ENUM_NAMES(QXGameMode, None, Normal, Replay)

enum class QXGameEndReason { None = 0, Victory = 10, Defeat = 20, MainMenu = 30 };
ENUM_NAMES(QXGameEndReason, None, Victory, Defeat, MainMenu)

/// Tells the publisher's analytics how each wave began and ended.
class WaveReporter : public Tracked {
public:
    // Only a reference is kept, so the game must outlive the reporter.
    explicit WaveReporter(const QXGameManager& game) : _game(game) {}

    void OnRunStarted();
    void OnWavePrepared(bool isLastWave);
    void OnStartAccepted();

    void ReportStarted() const;
    // Although const, it calls OnWaveFinished on the difficulty manager, so it is not a mere read
    // and belongs at the end of a wave.
    void ReportFinished(QXGameEndReason reason) const;

private:
    using Context = OrderedMap<std::string, Publisher::ReportValue>;

    void OnRewardedVideoShown(bool success, const std::string& tag);
    Context GenerateWaveStartEventContextProperties() const;
    Context GenerateWaveEndEventContextProperties() const;
    std::string ModeName() const;

    const QXGameManager& _game;
    QXGameMode _gameMode = QXGameMode::None;
    // Successful videos since the last OnWavePrepared.
    int _rvCount = 0;
    int _goldAtStartOfWave = 0;
    bool _isLastWave = false;
};

} // namespace Kitbag
