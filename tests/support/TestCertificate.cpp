/*
 * Builds an X.509 certificate with OpenSSL in memory and returns it and its key as PEM text. Make
 * generates the key, fills in the fields and extensions, signs last, and then writes both through
 * memory BIOs. OpenSSL objects are held by unique_ptr aliases, so they are also released when
 * Require throws halfway.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace engine::testing {
namespace {

// Takes the OpenSSL free function as a template argument, so the deleter holds no state and the
// pointer type alone decides how its object is freed.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertificatePtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

// The data pointer refers to the BIO's own memory and is not null-terminated, so the text is
// copied by size before the BIO is freed.
std::string ToText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

TestCertificate TestCertificate::Make(const std::vector<std::string>& dnsNames,
                                      const std::vector<std::string>& ipAddresses) {
    KeyPtr key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    CertificatePtr certificate(X509_new());
    Require(certificate != nullptr, "certificate");
    // X.509 versions count from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Validity starts a minute in the past, so a client whose clock lags slightly still accepts
    // the certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const auto* commonName = reinterpret_cast<const unsigned char*>("loopback test");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), name);

    std::string alternatives;
    for (const std::string& dns : dnsNames)
        alternatives += (alternatives.empty() ? "DNS:" : ",DNS:") + dns;
    for (const std::string& ip : ipAddresses)
        alternatives += (alternatives.empty() ? "IP:" : ",IP:") + ip;
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    const auto add = [&](int id, const std::string& value) {
        ExtensionPtr extension(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()));
        Require(extension != nullptr, "extension");
        // The certificate stores a copy, so the extension made here is still freed by its own
        // pointer.
        X509_add_ext(certificate.get(), extension.get(), -1);
    };
    add(NID_subject_alt_name, alternatives);
    // Marks the certificate as an authority, so that a client can be given it as its own trust
    // root.
    add(NID_basic_constraints, "critical,CA:TRUE");
    // The signature covers the fields and extensions set above, so a change made after it would
    // invalidate the certificate. X509_sign returns the signature's size, or 0 on failure.
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) != 0, "signature");

    TestCertificate made;
    BioPtr certificateText(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(certificateText.get(), certificate.get());
    made.certificatePem = ToText(certificateText.get());
    BioPtr keyText(BIO_new(BIO_s_mem()));
    // No cipher is given, so the key is written unencrypted and loads without a passphrase.
    PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    made.privateKeyPem = ToText(keyText.get());
    return made;
}

}  // namespace engine::testing
