#ifndef ZOVIPrtPattern_h
#define ZOVIPrtPattern_h
// A pattern feature (rectangular, circular, user): its grid, instances, item, site and flags, after
// the build operations of its feature object. The pattern types' interfaces begin with these.
// Grids of vectors it hands out belong to the caller.
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathPoint.h"
#include "ZOVMathTransformation.h"
#include "ZOVIShape.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtPattern_OPS(X)                                                                                 \
  /* The instance vectors, indexed (i, j) from 0; null when they cannot be computed. */                       \
  X(ZOVMathGridOfVectors*, GetTransfo, (), ())                                                                \
  /* Fills the rotation of position (i, j); non-zero when that position turns. */                           \
  X(int, GetRotation, (ZOVMathTransformation & ioRotation, int i, int j), (ioRotation, i, j))                \
  X(int, GetGeneralTransformation, (ZOVMathTransformation & ioTransformation), (ioTransformation))           \
  X(ZOVISpecObject_var, GetItem, (), ())                                                                      \
  /* Appends the features the pattern copies (its list, else its item). */                                    \
  X(void, GetItemList, (ZOVListValZOVISpecObject_var & ioItems), (ioItems))                                   \
  X(HRESULT, ModifyItem, (const ZOVISpecObject_var& iItem), (iItem))                                          \
  X(ZOVMathPoint, GetAnchorPoint, (), ())                                                                     \
  /* Grid position of linear number k and back (numbering of the type; unchanged when out of range). */      \
  X(void, LinearToPlaneIdentification, (int k, int& oI, int& oJ), (k, oI, oJ))                                \
  X(void, PlaneToLinearIdentification, (int i, int j, int& oK), (i, j, oK))                                   \
  /* Grid position of instance number n (1 when found) and the instance number of a position. */           \
  X(int, GetScopeIdentification, (int iNumber, int& oI, int& oJ), (iNumber, oI, oJ))                          \
  X(int, GetTransfoIdentification, (int i, int j, int& oNumber), (i, j, oNumber))                             \
  X(ZOVISpecObject_var, GetSite, (), ())                                                                      \
  X(int, GetIfDesignIntent, (), ())                                                                           \
  X(int, SetDesignIntent, (int iDesignIntent), (iDesignIntent))                                               \
  X(unsigned char, GetIfSimpleGeometry, (), ())                                                               \
  X(void, SetSimpleGeometry, (unsigned char iSimple), (iSimple))                                              \
  X(unsigned char, GetIfPatternOfList, (), ())                                                                \
  X(HRESULT, ModifyContext, (int iContext), (iContext))                                                       \
  /* Context of the replicated element: 0 for a replication of the body's current shape. */                  \
  X(int, GetContext, (), ())                                                                                  \
  X(HRESULT, GetContext, (int& oContext), (oContext))                                                         \
  X(HRESULT, GetNumberOfInstances, (int& oCount1, int& oCount2), (oCount1, oCount2))                          \
  X(unsigned char, GetIfPatternOfBody, (), ())                                                                \
  X(HRESULT, UpdateCoherence, (ZOVListValZOVISpecObject_var iChanged, int& ioFlag), (iChanged, ioFlag))       \
  X(HRESULT, GetIfPatternOfCurrentSolid, (unsigned char& oYes), (oYes))                                       \
  X(HRESULT, UpdateDesignIntentAttribute, (), ())                                                             \
  X(HRESULT, IsInstanceAtLocationDeactivated, (int& i, int& j, unsigned char& oOff), (i, j, oOff))
#define ZOVIPrtPattern_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIPrtPattern_OPS(X)
ZOVDeclareInterface(ZOVIPrtPattern, ZOVIShape, ZOVIShape_ALLOPS, ZOVIPrtPattern_OPS, "")

#endif
