#pragma once

#include "AppShell/Config/Records.h"
#include "Core/Singleton.h"

#include <vector>

namespace tumbix {

/// The records of the handle's table. The editor counts them from 1.
enum HandleDirection : int { HandleUp, HandleDown, HandleLeft, HandleRight, HandleDirectionCount };

/// Motors are counted from 1 (A) to 4 (D).
inline constexpr int MotorCount = 4;

/// The handle's table: how each motor turns for each direction of the joysticks.
class DataProcessing : public Singleton<DataProcessing> {
public:
    DataProcessing() { ResetMotor(); }

    /// Both change the table in memory only. A direction or motor that does not exist changes nothing.
    void ResetMotor();
    void addRocEditor(int direction, int motor, int value);
    /// 0 for a direction or motor that does not exist.
    int choice(int direction, int motor) const;

    void SaveFile() const;
    /// Takes what is usable of the stored table; when none is stored, stores this one.
    void ReadFile();

    std::vector<RockerEditor> getRoceditor() const { return m_roceditor; }
    void setRoceditor(std::vector<RockerEditor> records) { m_roceditor = std::move(records); }

private:
    bool has(int direction, int motor) const;

    std::vector<RockerEditor> m_roceditor;
};

inline DataProcessing& handleTable()
{
    return *DataProcessing::getInstance();
}

} // namespace tumbix
