/*
 * Reads the code of a device's first model, and gives families one interface over two forms: a
 * FamNode, or a node with numbered keys.
 */
#include "host/gim/wrappers/gim_device.h"

#include "host/gim/parser/gim_node.h"

CString CGimMod::GetCode() const
{
    if (!GetGIMNode())
        return {};
    const auto children = GetGIMNode()->GetChildren();
    // Children of other kinds may stand before the first model, so the kind is searched for.
    const auto model = std::ranges::find(children, qmr::gim::NodeKind::Model, &IGIMNode::GetKind);
    return model == children.end() ? CString() : (*model)->GetProperty(gim_key::kCode);
}

int CGimFam::GetFamDataNum() const
{
    // The cast also yields null for an empty view, which then reads an empty count.
    const auto* family = dynamic_cast<FamNode*>(get());
    return family ? family->GetFamDataNum() : GetValue(u"FamDataNum"_s).ToInt();
}

FamDatum CGimFam::GetFamDataByIndex(int index) const
{
    if (const auto* family = dynamic_cast<FamNode*>(get()))
        return family->GetFamData().value(index);
    // Index 2 reads "KeyName2", "KeyEng2" and "KeyValue2".
    return {GetData(u"KeyName%1"_s.arg(index)), GetData(u"KeyEng%1"_s.arg(index)), GetData(u"KeyValue%1"_s.arg(index))};
}

KeyValueMap CGimFam::GetFamDataMap(FamKeys keys) const
{
    KeyValueMap map;
    for (int i = 0, count = GetFamDataNum(); i < count; ++i) {
        const FamDatum datum = GetFamDataByIndex(i);
        // Look-ups by Chinese name must use lower case too; English keys are kept as they are.
        map[keys == FamKeys::Chinese ? datum.name.toLower() : datum.english] = datum.value;
    }
    return map;
}
