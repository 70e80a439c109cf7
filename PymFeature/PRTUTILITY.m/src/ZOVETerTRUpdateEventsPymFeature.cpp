/*
 * Ties the ZOVITerTechResUpdateEvents interface to the Hole and Thread types, with nothing but
 * default construction and destruction here.
 */
#include "ZOVETerTRUpdateEventsPymFeature.h"

ZOVImplementClassExtending(ZOVETerTRUpdateEventsPymFeature, BOAImplementation, ZOVITerTechResUpdateEvents, "Hole",
                           "Thread");
ZOVImplementBOA(ZOVITerTechResUpdateEvents, ZOVETerTRUpdateEventsPymFeature);

ZOVETerTRUpdateEventsPymFeature::ZOVETerTRUpdateEventsPymFeature() = default;
ZOVETerTRUpdateEventsPymFeature::~ZOVETerTRUpdateEventsPymFeature() = default;
