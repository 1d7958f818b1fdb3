#pragma once

#include "AppShell/Config/Records.h"

#include <map>
#include <vector>

namespace tumbix {

class JsonView;

/// What the server has said about sensor firmware, kits and manuals; a base of `ConfigDataManager`.
class Catalogues {
public:
    /// Takes the offer from the answer's "info". Nothing of an earlier offer stays, and one whose file name is not
    /// plain leaves the offer empty. An answer without an "info" object changes nothing.
    void serverInitSensorLocal(const JsonView& answer);
    const sensorUpdateStruct* getSensorUpdateData() const { return &offer_; }
    void setSensorUpdateDataregisterId(std::string id) { offer_.registerId = std::move(id); }
    void setSensorUpdateDataCId(std::string id) { offer_.CId = std::move(id); }
    /// The newest firmware version by sensor type, the type written as "0x%02x".
    std::map<std::string, std::string>* getSensorUpdateMap() { return &sensorVersions_; }

    std::vector<manual> getbuildManualData() const { return manuals_; }
    void setbuildManualData(std::vector<manual> manuals) { manuals_ = std::move(manuals); }
    void addManualElement(manual entry) { manuals_.push_back(std::move(entry)); }
    manual getbuildManElement(int index) const { return manuals_.at(index); }
    int getBuildManualSize() const { return static_cast<int>(manuals_.size()); }
    void clearManualVector() { manuals_.clear(); }
    unsigned getmanualCount() const { return manualCount_; }
    void setmanualCount(unsigned count) { manualCount_ = count; }
    void print_build_manual() const;

    std::vector<manualsuit> getsuitManualData() const { return kits_; }
    void setsuitManualData(std::vector<manualsuit> kits) { kits_ = std::move(kits); }
    void addsuitManualElement(manualsuit entry) { kits_.push_back(std::move(entry)); }
    manualsuit getsuitManElement(int index) const { return kits_.at(index); }
    void clearSuitManualVector() { kits_.clear(); }
    unsigned getsuitCount() const { return kitCount_; }
    void setsuitCount(unsigned count) { kitCount_ = count; }

private:
    sensorUpdateStruct offer_;
    std::map<std::string, std::string> sensorVersions_;
    std::vector<manual> manuals_;
    std::vector<manualsuit> kits_;
    unsigned manualCount_ = 0;
    unsigned kitCount_ = 0;
};

} // namespace tumbix
