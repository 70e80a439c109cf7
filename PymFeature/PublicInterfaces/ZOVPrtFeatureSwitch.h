#ifndef ZOVPrtFeatureSwitch_h
#define ZOVPrtFeatureSwitch_h
// Turns a sketch-based feature into its opposite in place of the old one: a pad into a pocket
// (iToRemoval not 0) or a pocket into a pad (0); a shaft into a groove or a groove into a shaft.
// The new feature is made by the part's factory at the current position and gets the old one's
// sketch, direction or axis, limits and thin settings; the old one is then removed (a sketch it
// held moves into the new feature). oNew receives the new feature and is left untouched when
// nothing was made (a feature of the other kind, or a factory that made nothing: the old feature
// stays as it was). Both answer 0 in every case: the caller learns of success by oNew alone.
#include "ZOVISpecObject.h"

ZOV_EXPORT long SwitchFromPadToPocket(ZOVISpecObject_var& ioOld, ZOVISpecObject_var& oNew,
                                      const unsigned char& iToRemoval);
ZOV_EXPORT long SwitchFromShaftToGroove(ZOVISpecObject_var& ioOld, ZOVISpecObject_var& oNew,
                                        const unsigned char& iToRemoval);

// The same for a host that reaches the library by symbol: iRevolution 0 for pads and pockets,
// 1 for shafts and grooves; E_INVALIDARG for a null argument, else 0.
extern "C" ZOV_EXPORT long ZOVPrtSwitchFeature(ZOVISpecObject_var* ioOld, ZOVISpecObject_var* oNew,
                                               unsigned char iToRemoval, int iRevolution);

#endif
