#pragma once

#include <string>
#include <vector>

namespace engine::testing {

// A self-signed certificate made for one test (P-256, valid for a day), with
// the names and addresses it is issued for in its subject alternative names.
struct TestCertificate {
    std::string certificatePem;
    std::string privateKeyPem;

    static TestCertificate Make(const std::vector<std::string>& dnsNames,
                                const std::vector<std::string>& ipAddresses);
};

}  // namespace engine::testing
