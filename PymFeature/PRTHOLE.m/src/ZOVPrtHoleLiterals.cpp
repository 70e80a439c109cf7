// The magnitudes of the hole's literal attributes.
#include "ZOVPrtHoleLiterals.h"

#include "ZOVParmDictionary.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"

// Gives the length type to seven attribute names and the angle type to strNewAngle. Each type is
// set only where the current one differs, so repeated calls change nothing; callers run it before
// they fetch these parameters.
void ZOVPrtDeclareHoleLiterals() {
  ZOVIVogType* length = ZOVParmDictionary::LengthType();
  for (const char* name : {strNewDiameter, strNewTHDepth, strNewDiameterThread, strNewPas, strNewDepth,
                           "NewCounterSunkDiameter", strNewCDSDiameter})
    if (ZOVVog_GetAttributeType(name) != length) ZOVVog_SetAttributeType(name, length);
  ZOVIVogType* angle = ZOVParmDictionary::AngleType();
  if (ZOVVog_GetAttributeType(strNewAngle) != angle) ZOVVog_SetAttributeType(strNewAngle, angle);
}
