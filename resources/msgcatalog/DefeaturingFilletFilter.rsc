// Resources of the fillet filter: its ranges' and single values' attributes and value types.
RibbonLength.ValueType = "Length";
RibbonLength.AttributeMinStr = "RibbonLengthMin";
RibbonLength.AttributeMaxStr = "RibbonLengthMax";
RibbonLength.AttributeActivityMinStr = "RibbonLengthMinSet";
RibbonLength.AttributeActivityMaxStr = "RibbonLengthMaxSet";
RibbonAngle.ValueType = "Angle";
RibbonAngle.AttributeMinStr = "RibbonAngleMin";
RibbonAngle.AttributeMaxStr = "RibbonAngleMax";
RibbonAngle.AttributeActivityMinStr = "RibbonAngleMinSet";
RibbonAngle.AttributeActivityMaxStr = "RibbonAngleMaxSet";
WallMaxThickness.ValueType = "Length";
WallMaxThickness.AttributeValStr = "WallMaxThickness";
WallMaxThickness.AttributeActivityValStr = "WallMaxThicknessSet";
