#include "ZOVPrtBooleanNames.h"

const char PrtBooleanOperation[] = "BooleanOperation";
const char strAdd[] = "Add";
const char strAssemble[] = "Assemble";
const char PrtIntersect[] = "Intersect";
const char strRemove[] = "Remove";
const char PrtTrim[] = "Trim";

const char PrtToolList[] = "ToolList";
const char PrtContext[] = "Context";
const char PrtOpe2[] = "Ope2";

const char PrtRemoveFaces[] = "RemoveFacesList";
const char PrtKeepFaces[] = "KeepFacesList";
const char PrtRemoveByAdjacentFaces[] = "RemoveByAdjacentFacesList";
const char PrtAdjacentForRemoveFaces[] = "AdjacentForRemoveFacesList";
const char PrtKeepByAdjacentFaces[] = "KeepByAdjacentFacesList";
const char PrtAdjacentForKeepFaces[] = "AdjacentForKeepFacesList";

const char PrtColorMode[] = "ColorMode";
const char PrtSimplificationMode[] = "SimplificationMode";
const char PrtNoSimplifBoolClose[] = "NoSimplifBoolClose";

const char PrtMixPolyExactInputs[] = "TopObInMixPolyExactInputs";
