#ifndef ZOVPrtThreadTextureServices_h
#define ZOVPrtThreadTextureServices_h
// The thread texture of threads, taps and threaded holes: stacked thread turns laid on the threaded
// faces. The effect lives in the part's rendering bag under an identifier the feature keeps (its
// thread-standard identifier); its material holds the picture and a thread mapping operator, and
// every threaded face shows it (face property 11). None of these functions throws on missing data.
#include "ZOVSpecTypes.h"

class ZOVTexturePixelImage;

// The picture: one copy of "texture_init.PNG" (found in the path list "ZOVGraphicPath") a pitch of
// thread, as many rows as pitches of threaded support, as many copies as pitches of thread depth,
// on white; zoomed down past the budget (80000000 bits, divided by "PRT_PICTURE_THREAD_SIZE" when it
// holds a number other than 0). S_OK with a new picture; E_FAIL without (oPicture untouched).
ZOV_EXPORT HRESULT ComputeTexturePicture(const ZOVISpecObject_var& iFeature, ZOVTexturePixelImage*& oPicture);
// Creates the effect, replacing the feature's earlier one: S_OK once the part was told; E_FAIL for
// a null feature, a feature of no part or no thread standard, a hole not threaded, or when no
// picture can be made (the feature is then left without texture).
ZOV_EXPORT HRESULT ComputeThreadTapTextureEffect(const ZOVISpecObject_var& iFeature);
// Removes the effect and the faces' effect property: S_OK; E_FAIL when there was none.
ZOV_EXPORT HRESULT ResetThreadTapTextureEffect(const ZOVISpecObject_var& iFeature);
// oCreated 1 when the feature holds a texture identifier (0 for a hole not threaded); S_OK; E_FAIL
// for a null feature (oCreated untouched).
ZOV_EXPORT HRESULT IsVizualisationTextureAlreadyCreated(const ZOVISpecObject_var& iFeature, int& oCreated);
// The threaded faces of a hole's result (B-rep accesses), appended: the faces of its drill
// cylinder. S_OK; E_FAIL when the feature is no hole or has no result.
ZOV_EXPORT HRESULT RetrieveHoleFace(const ZOVISpecObject_var& iFeature, ZOVListValZOVBaseUnknown_var& ioFaces);
// After a build of a thread or threaded hole, with the switch prt_thread_symbolic_view: the texture
// made when the thread display setting asks for it, else removed when the feature holds one.
ZOV_EXPORT void ZOVPrtRefreshThreadTexture(const ZOVISpecObject_var& iFeature);
// 1 when the graphic-material restore may be handed out for the object: the switch
// prt_thread_symbolic_view set, and a hole threaded.
ZOV_EXPORT int ZOVPrtThreadGraphicCond(ZOVBaseUnknown* iObject);

#endif
