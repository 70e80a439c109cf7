// Resources of the draft filter: its ranges' and single values' attributes and value types.
MaxWallThickness.ValueType = "Length";
MaxWallThickness.AttributeValStr = "MaxWallThickness";
MaxWallThickness.AttributeActivityValStr = "MaxWallThicknessSet";
