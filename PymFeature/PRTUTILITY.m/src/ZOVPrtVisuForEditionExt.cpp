/*
 * Gives the listed feature types the ZOVIVisuForEdition behaviour inherited from
 * ZOVExtIVisuForEdition; nothing is added here, so naming a type in the list is enough.
 */
#include "ZOVPrtVisuForEditionExt.h"

ZOVImplementClassExtending(ZOVPrtVisuForEditionExt, BOAImplementation, ZOVExtIVisuForEdition, "BooleanOperation",
                           "AutoDraft", "AutoFillet", "Chamfer", "CircPattern", "CloseSurface", "Draft", "Fillet",
                           "RectPattern", "RemoveFace", "SewSurface", "Shell", "Thickness", "ThickSurface", "Defeaturing");
ZOVImplementBOA(ZOVIVisuForEdition, ZOVPrtVisuForEditionExt);

ZOVPrtVisuForEditionExt::ZOVPrtVisuForEditionExt() = default;
ZOVPrtVisuForEditionExt::~ZOVPrtVisuForEditionExt() = default;
