#pragma once

#include "Programming/Blocks/Sensor/SensorElement.h"

namespace tumbix {

/// Reads a colour sensor's red, green and blue into three variables.
class ColorSensorRGBElement : public SensorElement {
public:
    ColorSensorRGBElement();
    void getStatement() override;
};

/// Sets a colour sensor's light, from three numbers or from three variables.
class ColorLightElement : public SensorElement {
public:
    void getStatement() override;

protected:
    ColorLightElement(std::string_view type, bool fromVariables);

private:
    bool fromVariables_;
};

class ColorSensorNTRGBElement : public ColorLightElement {
public:
    ColorSensorNTRGBElement() : ColorLightElement(sElementTpye::ColorSensorNTRGBE, false) {}
};

class ColorSensorVTRGBElement : public ColorLightElement {
public:
    ColorSensorVTRGBElement() : ColorLightElement(sElementTpye::ColorSensorVTRGBE, true) {}
};

} // namespace tumbix
