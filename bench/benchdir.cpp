/*
 * Makes a fresh temporary directory current for one benchmark, then restores the previous one.
 */
#include "benchdir.h"

#include "kit/settle.h"

#include <QDir>

#include <cstdlib>

BenchDir::BenchDir() : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        std::abort();
}

BenchDir::~BenchDir()
{
    settle();
    QDir::setCurrent(m_previous);
}
