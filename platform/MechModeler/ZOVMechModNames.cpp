#include "ZOVMechModNames.h"

const char MfSolidGeom[] = "MfSolidGeom";
const char MfFormFeature[] = "MechanicalFormFeature";
const char MfContextualFeature[] = "MechanicalContextualFeature";
const char MfShapeFeature[] = "MechanicalShapeFeature";
const char MfInternalFeature[] = "MechanicalInternalFeature";
const char MfGeom3D[] = "GeometricalElement3D";
const char MfMechanicalFeature[] = "MechanicalFeature";
const char MfPart[] = "MechanicalPart";
const char MfTool[] = "MechanicalTool";
const char MfHybridBody[] = "HybridBody";
const char MfGeometricalSet[] = "GeometricalSet";
const char MfOrderedGeometricalSet[] = "OrderedGeometricalSet";
const char MfFeatExt[] = "FeatExt";
const char MfAttributeHolder[] = "PartAttributeHolder";

const char MaFtrList[] = "_FtrList";
const char MaResultOUT[] = "ResultOUT";
const char MaResultIN[] = "ResultIN";
const char MaActivity[] = "Activity";
const char MaBody[] = "Body";
const char MaConfiguration[] = "_SoftConfig";
const char MaSolidDeactivateWithResult[] = "_SolidDeactivateWithResult";

const char PrtAdd[] = "PrtAdd";
const char PrtRemove[] = "PrtRemove";
const char PrtNone[] = "None";
