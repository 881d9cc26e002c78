#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The analytics client: one POST to the maker's service per usage event.
class networkiex {
  public:
    static constexpr const char* kZeroId = "00000000-0000-0000-0000-000000000000";

    // "Basic " and base64 of user:password.
    std::string credentials;
    // The device's advertising identifier (all zeros in a simulator).
    std::string idfa;

    // Takes the build's address and credentials and the platform's identifier.
    void load();
    // The request body of one event.
    nlohmann::json body(const std::string& name) const;
    // Sends the event at once; its reply's body goes to the console when it comes.
    // Without a configured address nothing is sent.
    void pushEvent(const std::string& name);

  private:
    std::string endpoint_;
};
