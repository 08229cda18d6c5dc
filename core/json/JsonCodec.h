#pragma once
// The two entries of the record codec, declared only, and the macros that compile a
// records header's codecs once. A records header names its records in one list and
// ends with the extern line; its source instantiates the same list:
//
//     #define ZR_WISH_RECORDS ZRServer::WishTypeVO, ZRServer::WishTreeVO
//     ZR_JSON_EXTERN_CODECS(ZR_WISH_RECORDS)      // last line of WishRecords.h
//     ZR_JSON_CODECS(ZR_WISH_RECORDS)             // WishRecords.cpp, after core/json/Json.h
//
// Every other source then calls the compiled Read and Write instead of compiling its own
// copy (a reply record's codec is the costly part of a catalogue or test source).
#include <boost/json/fwd.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <string>

namespace ZR::Json {
class ReadContext;
template <typename T>
bool Read(const boost::json::value& v, T& out, ReadContext& ctx);
template <typename T>
void Write(const T& v, std::string& out);
}

#define ZR_JSON_CODEC_DECLARATION_(r, prefix, T) \
    prefix template bool ZR::Json::Read<T>(const boost::json::value&, T&, ZR::Json::ReadContext&); \
    prefix template void ZR::Json::Write<T>(const T&, std::string&);

#define ZR_JSON_EXTERN_CODECS(...) BOOST_PP_SEQ_FOR_EACH(ZR_JSON_CODEC_DECLARATION_, extern, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define ZR_JSON_CODECS(...) BOOST_PP_SEQ_FOR_EACH(ZR_JSON_CODEC_DECLARATION_, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
