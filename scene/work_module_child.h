#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "framework/core/data/bindable_property.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entity_handle.h"
#include "scene/can_level_up_module_child.h"
#include "scene/current_world.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/i_customer_interface.h"
#include "scene/i_cut_hair_interface.h"
#include "scene/money_kuang_child.h"
#include "scene/station_mission.h"
#include "scene/trigger_component.h"
#include "scene/work_bar.h"
#include "world/i_send_task_interface.h"
#include "world/mission_type.h"
#include "world/transform_struct.h"

// A station serving customers one at a time: takes the customer in, posts a work task, lets
// whoever stands on its work spot fill the bar, pays the service into its money pile and
// lets the customer go. The concrete stations add their own rules through the virtual steps.
template <class TBind, class TData>
class WorkModuleChild : public CanLevelUpModuleChild<TBind, TData>,
                        public ICanWorkModuleInterface,
                        public ICutHairInterface,
                        public ISendTaskInterface {
public:
    using WorkTypeValue = ConstClassValue::ModuleWorkType;
    using Base = CanLevelUpModuleChild<TBind, TData>;

    LoomkitRuntime::EntityHandle<LoomkitRuntime::EntityLogic> customer;
    MoneyKuangChild* moneyChild = nullptr;
    StationMission mission;
    WorkBar workBar;
    // A service has been finished here (guide).
    bool CompleteWork = false;

    void OnShow(const std::any& userData) override {
        Base::OnShow(userData);
        m_ReadyWorkTime.Value(0.f);
        TBind* bind = this->Bind();
        if (bind == nullptr) return;
        if (bind->TouchWork != nullptr) bind->TouchWork->SendTargetView(this);
        workBar.Attach(bind->WorkUI, bind->WorkProgress);
        workBar.Hide();
        if (auto* pile =
                this->Root()->GetGameObject()->template GetComponentInChildren<MoneyKuangBind>(
                    true))
            moneyChild = this->template AddChildEntity<MoneyKuangChild>(
                pile->GetTransform(), MoneyKuangChild::Setup{MoneyValue(), 0.0});
        this->SetObjectActive(bind->WorkingEffect, false);
        CompleteWork = false;
    }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        Base::OnUpdate(elapseSeconds, realElapseSeconds);
        if (TBind* bind = this->Bind()) bind->Type = WorkType().Value();
    }

    void Clear() override {
        TBind* bind = this->Bind();
        if (bind != nullptr && bind->TouchWork != nullptr) bind->TouchWork->SendTargetView(nullptr);
        if (bind != nullptr) bind->userCustomer.clear();
        workBar.Detach();
        customer.Reset();
        moneyChild = nullptr;
        mission.Reset();
        CompleteWork = false;
        m_ReadyWorkTime.SetValue(0.f);
        m_ReadyWorkTime.Clear();
        Base::Clear();
    }

    // What one item of the station's money pile is worth.
    virtual double MoneyValue() const { return 10.0; }
    // What one service pays before the HR income bonus.
    double LevelValue() const {
        return this->Data != nullptr ? this->Data->GetLevelValue(this->Level(), "") : 0.0;
    }
    // Seconds one service takes.
    float WorkTime() const { return this->Data != nullptr ? this->Data->GetWorkTime() : 0.f; }
    ICustomerInterface* Customer() const {
        return dynamic_cast<ICustomerInterface*>(customer.Get());
    }

    // Worker side.
    Loomkit::BindableProperty<WorkTypeValue>& WorkType() override { return Base::WorkType(); }
    int WorkLevel() override { return 1; }
    Loomkit::BindableProperty<float>& ReadyWorkTime() override { return m_ReadyWorkTime; }
    TransformStruct GetWorkStand() override {
        const TBind* bind = this->Bind();
        if (bind == nullptr || bind->TouchWork == nullptr) return TransformStruct::Zero();
        return TransformStruct(*bind->TouchWork->GetTransform());
    }
    void ChangeReceiver(IReceiveTaskerInterface* receiver) override {
        mission.ChangeReceiver(receiver);
    }

    void StartWork(float addSec) override {
        const WorkTypeValue state = WorkType().Value();
        // Only a customer waiting in place can be worked on (a finished service is not paid
        // twice by a worker still standing there).
        if (state != WorkTypeValue::WaitWork && state != WorkTypeValue::Working) return;
        m_ReadyWorkTime.Value(m_ReadyWorkTime.Value() + addSec);
        WorkType().Value(WorkTypeValue::Working);
        workBar.SetFill(Progress());
        workBar.ScaleTo(WorkBar::WorkingScale);
        SetWorkingEffect(true);
        if (WorkTime() < m_ReadyWorkTime.Value()) WorkFinish();
    }

    void BreakOffWork() override {
        if (WorkType().Value() != WorkTypeValue::Working) return;
        WorkType().Value(WorkTypeValue::WaitWork);
        mission.Fail();
        SetWorkingEffect(false);
        mission.Post(MissionType::PlayWork, this);
        workBar.ScaleTo(1.f);
    }

    // Customer side.
    void AddCustomer(LoomkitRuntime::EntityLogic* newCustomer) override {
        WorkType().Value(WorkTypeValue::HasCustomer);
        if (customer.Get() != nullptr) LoomkitRuntime::Log::Error("this module has customer");
        customer.Reset(newCustomer);
        if (TBind* bind = this->Bind()) {
            // In the text's own room: a customer sits down at every station of its round.
            if (newCustomer != nullptr)
                bind->userCustomer.assign(newCustomer->Name());
            else
                bind->userCustomer.clear();
        }
    }
    TransformStruct GetCustomerStand(const std::string& standType) override {
        const TBind* bind = this->Bind();
        engine::Transform* stand = bind != nullptr ? bind->CustomStand : nullptr;
        if (stand == nullptr) return TransformStruct::Zero();
        int child = -1;
        if (standType == ConstClassValue::CustomStand_Sit ||
            standType == ConstClassValue::CustomStand_Lie)
            child = 0;
        else if (standType == ConstClassValue::CustomStand_Dance ||
                 standType == ConstClassValue::CustomStand_WashSit)
            child = 1;
        if (child >= 0 && child < stand->ChildCount()) stand = stand->GetChild(child);
        return TransformStruct(*stand);
    }
    void CustomArrive() override {
        WorkType().Value(WorkTypeValue::WaitWork);
        workBar.SetFill(Progress());
        workBar.PopIn();
        mission.Post(MissionType::PlayWork, this);
    }
    void CustomLeave() override {
        workBar.Hide();
        m_ReadyWorkTime.Value(0.f);
        customer.Reset();
        if (TBind* bind = this->Bind()) bind->userCustomer.clear();
        SetCustomerLeaveState();
    }

    // Task side.
    void CompleteMission(MissionInfo* missionInfo) override { mission.Forget(missionInfo); }
    void FailMission(MissionInfo* missionInfo) override { mission.Forget(missionInfo); }

    // The work done on the current customer, 0..1 of the work time.
    float Progress() const {
        const float time = WorkTime();
        return time > 0.f ? m_ReadyWorkTime.Value() / time : 0.f;
    }

protected:
    // The service is done: paid into the pile, the customer told, the task completed.
    virtual void WorkFinish() {
        ICustomerInterface* served = Customer();
        if (moneyChild != nullptr) {
            const engine::Vector3 from = served != nullptr         ? served->GetMoneySpawnPos()
                                         : this->Root() != nullptr ? this->Root()->Position()
                                                                   : engine::Vector3::zero();
            moneyChild->AddMoney(CurrentWorld::ServicePay(LevelValue()), from);
        }
        if (served != nullptr) served->WorkFinish();
        workBar.PopOut();
        WorkType().Value(WorkTypeValue::Finished);
        mission.Complete();
        SetWorkingEffect(false);
        CompleteWork = true;
    }
    // The state once the customer got up.
    virtual void SetCustomerLeaveState() { WorkType().Value(WorkTypeValue::Leisure); }

    void SetWorkingEffect(bool shown) {
        this->SetObjectActive(this->Bind() != nullptr ? this->Bind()->WorkingEffect : nullptr,
                              shown);
    }

    bool GetMissionData(MissionInfo*, const std::type_info& type, const std::string&,
                        void* answer) override {
        return Answer<TransformStruct>(type, answer, GetWorkStand()) ||
               Answer<ICanWorkModuleInterface*>(type, answer, this) ||
               Answer<int>(type, answer, WorkLevel());
    }

    // Work-spot answers of the "first customer" tips: starts once a task is open, marker
    // while nobody has worked yet and the customer waits, done once a service was finished.
    void AnswerFirstService(GuideAnswer& answer, bool completeWork) {
        answer.Handled = true;
        answer.Start = mission.HasMission();
        answer.Marker =
            m_ReadyWorkTime.Value() <= 0.f && WorkType().Value() == WorkTypeValue::WaitWork;
        answer.Point = WorkSpot();
        answer.Height = GuideTargetAnswers::StationHeight;
        answer.Finish = completeWork;
    }
    engine::Transform* WorkSpot() const {
        const TBind* bind = this->Bind();
        return bind != nullptr && bind->TouchWork != nullptr ? bind->TouchWork->GetTransform()
                                                             : this->Root();
    }

private:
    Loomkit::BindableProperty<float> m_ReadyWorkTime;
};
