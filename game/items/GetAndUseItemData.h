#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// What a feature hands the get-and-use window: the candidate items and what to use them on.
struct GetAndUseItemData {
    GetAndUseItemData(std::vector<int32_t> ids, std::any obj, std::string title, std::function<void()> callback,
        std::function<void()> error, std::function<void(int32_t)> selectItem)
        : ids(std::move(ids)), obj(std::move(obj)), title(std::move(title)), callback(std::move(callback)), error(std::move(error)),
          selectItem(std::move(selectItem))
    {
    }

    std::vector<int32_t> ids;
    std::any obj;
    // Empty: the window shows the picked item's description.
    std::string title;
    std::function<void()> callback;
    std::function<void()> error;
    std::function<void(int32_t)> selectItem;
};
