#pragma once

#include "shell/widgets/DVGridCtrl.h"
#include "war/rate/RateStore.h"

/// A grid of rates in which only the proportions can be selected and edited.
class CInfluenceRateGridCtrl : public CDVGridCtrl
{
public:
    explicit CInfluenceRateGridCtrl(const QString& name);

    void AddRateGridRow(const SINFLUENCE_RATE& rate, std::int64_t word);
    std::int32_t GetProportion(int row) const;

protected:
    void OnEndEditCell(int row, int column, const std::string& text) override;
};
