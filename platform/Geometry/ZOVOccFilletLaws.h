#ifndef ZOVOccFilletLaws_h
#define ZOVOccFilletLaws_h
// Radius laws of the modeller's fillet (platform-private).
#include <string>
#include <utility>
#include <vector>

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <BRepFilletAPI_MakeFillet.hxx>

#include "ZOVOccTopTools.h"

// Adds the contour of the seed edge with its radius law; false (oMessage tells why) when a point
// lies on no edge of the contour or the contour has no radius.
bool ZOVOccAddVariableContour(BRepFilletAPI_MakeFillet& ioFillet, const ZOVOccFilletContour& iContour,
                              std::string& oMessage);

// The region on the kept side of every limit (a plane, a surface, a solid that must meet iMeeting),
// within a box well around the input; false (oMessage tells why) when a limit cannot be applied.
bool ZOVOccKeptRegion(const TopoDS_Shape& iInput, const std::vector<ZOVOccFilletLimit>& iLimits,
                      const TopoDS_Shape& iMeeting, TopoDS_Shape& oRegion, std::string& oMessage);

// The fillet kept on the side of every limit (a plane through the point, the side its direction
// points to; a surface; a solid), the input elsewhere: (fillet common kept region) fused with (input cut by it), the fuse
// simplified. Its Modified/Generated/IsDeleted go from the input's sub-shapes to the final ones
// through the fillet and the three booleans. Not done (IsDone false, oMessage) when a boolean fails.
class ZOVOccLimitedFillet : public BRepBuilderAPI_MakeShape {
 public:
  ZOVOccLimitedFillet(const TopoDS_Shape& iInput, BRepFilletAPI_MakeFillet& ioFillet,
                      const std::vector<ZOVOccFilletLimit>& iLimits, std::string& oMessage);
  ~ZOVOccLimitedFillet() override;
  const TopTools_ListOfShape& Generated(const TopoDS_Shape& iShape) override;
  const TopTools_ListOfShape& Modified(const TopoDS_Shape& iShape) override;
  Standard_Boolean IsDeleted(const TopoDS_Shape& iShape) override;

 private:
  struct Steps;
  Steps* _steps;
  TopTools_ListOfShape _list;
};

#endif
