// The magnitudes of the hole's literal attributes.
#include "ZOVPrtHoleLiterals.h"

#include "ZOVParmDictionary.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"

void ZOVPrtDeclareHoleLiterals() {
  for (const char* name : {strNewDiameter, strNewTHDepth, strNewDiameterThread, strNewPas})
    if (ZOVVog_GetAttributeType(name) != ZOVParmDictionary::LengthType())
      ZOVVog_SetAttributeType(name, ZOVParmDictionary::LengthType());
}
