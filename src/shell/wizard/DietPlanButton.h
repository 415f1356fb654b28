#pragma once

#include "model/food/DietTemplate.h"

#include <QObject>
#include <QtQml/qqml.h>

/// One built-in diet plan as the wizard offers it.
class DietPlanButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ TitleField CONSTANT)
    Q_PROPERTY(QString subtitle READ SubtitleField CONSTANT)
    Q_PROPERTY(QString picture MEMBER m_picture CONSTANT)
    Q_PROPERTY(QList<qreal> shares READ Shares CONSTANT)
public:
    DietPlanButton(Nutrition::DietTemplateType type, const QString& picture, QObject* parent)
        : QObject(parent)
        , ButtonTemplate(type)
        , m_picture(picture)
    {
    }

    const Nutrition::DietTemplateType ButtonTemplate;

    const Nutrition::DietTemplate& DietTemplate() const
    {
        return Nutrition::DietTemplateDatabase::CreateFromType(ButtonTemplate);
    }
    QString TitleField() const { return DietTemplate().DisplayName; }
    QString SubtitleField() const { return DietTemplate().Description; }
    /// How the plan's first goal divides its energy between carbohydrate, fat and protein; they add up to 1.
    QList<qreal> Shares() const
    {
        const auto& goal = DietTemplate().NutritionGoals.front();
        const float sum = goal.CarbPercent + goal.FatPercent + goal.ProteinPercent;
        return {goal.CarbPercent / sum, goal.FatPercent / sum, goal.ProteinPercent / sum};
    }

private:
    QString m_picture;
};
