/*
 * Declares the mediator that passes an alert's data to its page on creation.
 */
#pragma once
#include "ui/frame/ZRContentMediator.h"

class ZRAlert;

class ZRAlertMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ZRAlertMediator";
    explicit ZRAlertMediator(const std::shared_ptr<ZRAlert>& alert);
    void OnCreate(const std::any& data) override;
};
