#include "library/design_values/design_choices.h"

#include <QHash>

namespace {

using namespace design_key;
using Choices = QHash<CString, QStringList>;

const Choices kChoices35kV{
    {kHighLines, {u"1/1回"_s, u"2/2回"_s, u"2/4回"_s, u"4/8回"_s, u"6/9回"_s}},
    {kLowLines, {u"4/4回"_s, u"4/8回"_s, u"6/12回"_s, u"8/16回"_s, u"16/24回"_s}},
    {kLowCapacitors,
     {u"1/1×1002kvar"_s, u"1/2×1002kvar"_s, u"1/2×2004kvar"_s, u"1/2×(1002+ 2004)kvar"_s, u"2/3×(1002+ 2004)kvar"_s,
      u"2/4×1000kvar"_s, u"2/4×1002kvar"_s}},
    {kTransformers, {u"1/2×10MVA"_s, u"1/1×6.3MVA"_s, u"1/2×20MVA"_s, u"2/3×20MVA"_s}},
    {kHighWiring, {u"单母线分段"_s, u"线路变压器组"_s, u"三组单母线"_s, u"本期单母线，远期单母线分段"_s}},
    {kMediumWiring, {u"单母线分段"_s, u"线路变压器组"_s, u"三组单母线"_s, u"本期单母线，远期单母线分段"_s}},
    {kLowWiring, {u"单母线"_s, u"单母线分段"_s, u"本期单母线分段，远期单母线四分段接线"_s}},
    {kHighLayout, {u"户外软母线中型"_s, u"开关柜预制舱布置"_s, u"户内开关柜"_s}},
    {kMediumLayout, {u"户外软母线中型"_s, u"开关柜预制舱布置"_s, u"户内开关柜"_s}},
    {kLowLayout, {u"户内开关柜，户内配电装置布置在装配式建筑物内"_s, u"开关柜预制舱布置"_s}},
};

const Choices kChoices66kV{
    {kHighLines, {u"2/2回"_s, u"2/3回"_s, u"2/4回"_s, u"3/4回"_s, u"4/8回"_s, u"4/9回"_s}},
    {kLowLines, {u"12/24回"_s, u"24/24回"_s, u"24/36回"_s}},
    {kTransformers, {u"1/2×50MVA"_s, u"2/2×50MVA"_s, u"2/3×50MVA"_s, u"2/3×50（63）MVA"_s, u"2/3×80 MVA"_s}},
    {kHighWiring, {u"内桥接线"_s, u"线变组接线"_s, u"本期单母线接线，远期单母线分段接线"_s}},
    {kMediumWiring, {u"内桥接线"_s, u"线变组接线"_s, u"本期单母线接线，远期单母线分段接线"_s}},
    {kLowWiring, {u"单母线分段"_s, u"本期单母线分段，远期单母线四分段接线"_s}},
    {kHighLayout,
     {u"户外GIS，架空出线"_s, u"户内GIS，电缆出线"_s, u"户内GIS，架空、电缆混合出线"_s, u"户外AIS，架空出线"_s,
      u"户外软母线半高型布置，瓷柱式断路器，架空出线"_s, u"户内开关柜，电缆出线"_s}},
    {kMediumLayout,
     {u"户外GIS，架空出线"_s, u"户内GIS，电缆出线"_s, u"户内GIS，架空、电缆混合出线"_s, u"户外AIS，架空出线"_s,
      u"户外软母线半高型布置，瓷柱式断路器，架空出线"_s, u"户内开关柜，电缆出线"_s}},
    {kLowLayout, {u"10kV开关柜户内双列布置，全电缆出线"_s}},
};

const Choices kChoices220kV{
    {kHighLines, {u"2/3回"_s, u"2/6回"_s, u"4/6回"_s, u"4/8回"_s, u"4/10回"_s, u"6/12回"_s}},
    {kMediumLines,
     {u"4/10回"_s, u"5/10回"_s, u"4/12回"_s, u"4/14回"_s, u"6/12回"_s, u"6/14回"_s, u"7/14回"_s, u"10/15回"_s}},
    {kLowLines,
     {u"2/4回"_s, u"6/12回"_s, u"8/12回"_s, u"12/18回"_s, u"10/20回"_s, u"16/24回"_s, u"28/28回"_s, u"10/30回"_s,
      u"20/30回"_s, u"30/30回"_s, u"24/36回"_s}},
    {kTransformers,
     {u"1/2×180MVA"_s, u"1/2×240MVA"_s, u"1/3×180MVA"_s, u"2/3×180MVA"_s, u"2/3×240MVA"_s, u"2/4×180MVA"_s,
      u"1/2×50MVA"_s, u"2/4×240MVA"_s}},
    {kHighWiring, {u"本期及远期双母线"_s, u"本期双母线，远期双母线单分段"_s, u"本期及远期双母线单分段"_s}},
    {kMediumWiring, {u"本期及远期双母线"_s, u"本期单母线分段，远期单母线分段+单元接线"_s}},
    {kLowWiring,
     {u"本期单母线分段，远期单母线三分段"_s, u"本期单母线分段，远期单母线四分段"_s, u"户内充气柜双列布置"_s,
      u"本期单母线分段，远期单母线分段+单元接线"_s, u"本期单母线分段，远期 2台主变压器单母线+单元接线"_s,
      u"本期单母线四分段，远期单母线六分段"_s, u"本期单母线三分段，远期单母线四分段接线"_s}},
    {kHighLayout,
     {u"户外GIS，设置1个Ⅱ型预制舱"_s, u"户外软母线"_s, u"柱式断路器单列布置，设置1个Ⅱ型预制舱"_s,
      u"户外悬吊式管型母线"_s, u"罐式断路器单列布置，设置1个Ⅱ型预制舱"_s}},
    {kMediumLayout,
     {u"户外GIS，设置1个Ⅱ型预制舱"_s, u"户外软母线"_s, u"柱式断路器单列布置，设置1个Ⅱ型预制舱"_s,
      u"户外悬吊式管型母线"_s, u"罐式断路器单列布置，设置1个Ⅱ型预制舱"_s}},
    {kLowLayout, {u"户内开关柜双列布置"_s, u"户内开关柜单列布置"_s, u"站用变压器户外布置"_s}},
};

const Choices kChoices330kV{
    {kHighLines, {u"2/3回"_s, u"4/8回"_s, u"4/10回"_s, u"6/12回"_s}},
    {kMediumLines, {u"6/16回"_s, u"8/16回"_s, u"12/24回"_s, u"14/24回"_s}},
    {kLowLines, {u"6/16回"_s, u"8/16回"_s, u"10/22回"_s, u"12/22回"_s, u"12/24回"_s, u"14/24回"_s}},
    {kTransformers, {u"2/3×240MVA（三相）"_s, u"2/4×360MVA（三相）"_s, u"2/3×360MVA（三相）"_s}},
    {kHighWiring,
     {u"本期双母线双分段接线，远期双母线双分段接线"_s, u"一个半断路器接线，1台主变压器经断路器直接接入母线"_s}},
    {kMediumWiring, {u"本期双母线双分段接线，远期双母线双分段接线"_s}},
    {kLowWiring, {u"单母线单元接线，设总回路断路器"_s}},
    {kHighLayout,
     {u"户外GIS，设置2个继电器小室"_s, u"户内GIS，架空出线"_s, u"户外悬吊管型母线中型"_s,
      u"HGIS三列布置，主变压器构架与330kV母线平行，设置1个继电器小室"_s, u"户外软母线中型"_s,
      u"罐式断路器三列布置，主变压器构架与330kV母线垂直布置，设置1个继电器小室"_s}},
    {kMediumLayout,
     {u"户外GIS，设置1个III型预制舱"_s, u"户内GIS，架空出线"_s, u"户外支持管型母线中型"_s,
      u"HGIS(含罐式封闭组合电器)双列布置，设置2个II型预制舱"_s, u"户外软母线改进半高型"_s,
      u"柱式断路器单列式布置，设置1个III型预制舱"_s}},
    {kLowLayout,
     {u"户内开关柜单列布置，主变压器二次设备布置于330kV继电器小室"_s, u"总回路柱式断路器，分支回路户内开关柜单列布置"_s,
      u"主变压器设置1个继电器小室"_s, u"户外软母线中型布置"_s,
      u"柱式断路器双列布置，配电装置一字形布置，主变压器二次设备布置于二次设备室"_s}},
};

const Choices kChoices500kV{
    {kHighLines, {u"2/3回"_s, u"4/8回"_s, u"4/10回"_s, u"6/12回"_s}},
    {kMediumLines, {u"8/16回"_s}},
    {kLowLines, {u"8/16回"_s}},
    {kTransformers,
     {u"2/3×1000MVA（三相）"_s, u"2/3×1000MVA（单相）"_s, u"2/4×1000MVA（单相）"_s, u"2/4×1200MVA（单相）"_s,
      u"2/4×750MVA（单相）"_s}},
    {kHighWiring,
     {u"一个半断路器接线，1组主变压器经断路器直接接入母线"_s, u"一个半断路器接线，4组主变全部进串"_s,
      u"扩大内桥接线"_s}},
    {kMediumWiring, {u"本期双母线双分段接线，远期双母线双分段接线"_s}},
    {kLowWiring, {u"单母线单元接线，设总接线型式（本期/远期）"_s, u"单母线单元接线，设总回路断路器"_s}},
    {kHighLayout, {u"户外GIS，局部双层出线，设置1个继电器小室"_s}},
    {kMediumLayout, {u"户外GIS，局部双层出线，设置2个III型预制舱"_s}},
    {kLowLayout,
     {u"户外支持管型线中型布置，柱式断总布置及配电装置"_s, u"户外支持管型线中型布置"_s,
      u"柱式断路器，配电装置一字形布置，主变压器及35kV设置2个继电器小室"_s,
      u"柱式断路器，配电装置一字形布置，主变压器及66kV设置2个继电器小室"_s}},
};

const Choices kChoices750kV{
    {kHighLines, {u"4/7回"_s, u"4/9回"_s, u"4/10回"_s, u"4/11回"_s}},
    {kMediumLines, {u"7/16回"_s, u"4/17回"_s, u"4/18回"_s, u"4/19回"_s}},
    {kTransformers, {u"1/3×2100MVA（单相）"_s, u"2/3×1500MVA（单相）"_s}},
    {kHighWiring, {u"一个半断路器接线，3组主变压器全部进串"_s}},
    {kMediumWiring, {u"一个半断路器接线，3组主变压器全部进串"_s, u"本期双母线接线，远期双母线双分段接线"_s}},
    {kLowWiring, {u"单母线单元接线，设总回路断路器"_s}},
    {kHighLayout,
     {u"户外GIS，设置2个继电器小室"_s, u"户内GIS，架空出线"_s,
      u"户外悬吊管型母线中型，HGIS三列布置，主变压器构架与750kV母线垂直布置，设置3个继电器小室"_s, u"户外软母线中型"_s,
      u"罐式断路器三列布置，主变压器构架与750kV母线垂直布置，设置3个继电器小室"_s}},
    {kMediumLayout,
     {u"户外GIS，设置2个继电器小室"_s, u"户外悬吊管型母线中型布置"_s,
      u"柱式断路器单列布置，主变压器构架与220kV母线平行布置，设置2个III型预制舱"_s, u"户内GIS，架空出线"_s,
      u"户外悬吊管型母线中型，HGIS三列布置，主变压器构架与330kV母线平行布置，设置2个继电器小室"_s}},
    {kLowLayout,
     {u"户外支持管型线中型布置"_s, u"柱式断路器，配电装置一字形布置"_s,
      u"主变压器及66kV二次设备布置于750kV继电器小室"_s, u"主变压器及66kV设置1个继电器小室"_s}},
};

const Choices kOtherChoices{
    {kHighLines, {u"1/2回"_s, u"2/2回"_s, u"2/3回"_s, u"2/4回"_s, u"3/4回"_s, u"4/8回"_s, u"4/9回"_s}},
    {kMediumLines, {u"3/6回"_s, u"4/6回"_s, u"8/12回"_s, u"6/9回"_s}},
    {kLowLines,
     {u"8/12回"_s, u"8/16回"_s, u"12/18回"_s, u"16/24回"_s, u"24/36回"_s, u"14/42回"_s, u"32/48回"_s, u"28/42回"_s,
      u"48/72回"_s, u"48/96回"_s}},
    {kTransformers, {u"2/3×50MVA"_s, u"2/3×50（63）MVA"_s, u"2/3×80 MVA"_s, u"1/2×50MVA"_s}},
    {kHighWiring,
     {u"线变组"_s, u"单母线分段"_s, u"本期单母线，远期单母线分段"_s, u"本期内桥，远期扩大内桥"_s,
      u"本期环入环出支接变压器组，远期一进三出含变压器组"_s, u"本期内桥，远期内桥 + 线变组"_s}},
    {kMediumWiring, {u"单母线分段"_s, u"本期单母线，远期单母线分段"_s, u"本期单母线分段，远期单母线三分段"_s}},
    {kLowWiring,
     {u"本期单母线，远期单母线分段"_s, u"本期单母线分段，远期单母线三分段"_s, u"本期单母线三分段，远期单母线四分段"_s,
      u"本期单母线四分段环形，远期单母线八分段环形"_s, u"本期单母线四分段环型，远期单母线六分段环型"_s}},
    {kHighLayout,
     {u"户外GIS，架空出线"_s, u"户内GIS，电缆出线"_s, u"户内GIS，架空、电缆混合出线"_s, u"户外AIS，架空出线"_s,
      u"户外软母线半高型布置，瓷柱式断路器、架空出线"_s, u"户内开关柜，电缆出线"_s}},
    {kMediumLayout,
     {u"户内开关柜，电缆出线"_s, u"户内充气柜双列布置"_s, u"户内中置式开关柜双列布置"_s,
      u"户内开关柜，电缆、架空混合出线"_s}},
    {kLowLayout, {u"户内开关柜，电缆出线"_s, u"户内充气柜双列布置"_s, u"户内中置式开关柜双列布置"_s}},
};

const QHash<CString, const Choices*> kChoicesByLevel{{u"35kV"_s, &kChoices35kV},   {u"66kV"_s, &kChoices66kV},
                                                     {u"220kV"_s, &kChoices220kV}, {u"330kV"_s, &kChoices330kV},
                                                     {u"500kV"_s, &kChoices500kV}, {u"750kV"_s, &kChoices750kV}};

} // namespace

QStringList GetDesignChoices(const CString& voltageLevel, const CString& key)
{
    return kChoicesByLevel.value(voltageLevel, &kOtherChoices)->value(key);
}
