CREATE TABLE IF NOT EXISTS main.Feed (
    key TEXT,
    title TEXT,
    date DATETIME,
    cover TEXT,
    url TEXT,
    price REAL
);

CREATE TABLE IF NOT EXISTS main.Inventory (
    key TEXT UNIQUE,
    title TEXT,
    issue INT,
    year INT,
    date DATETIME,
    status TEXT,
    modified DATETIME DEFAULT (DATETIME('NOW')),
    remotestatus TEXT,
    bundlesize INT
);

CREATE TABLE IF NOT EXISTS main.Pages (
    inventorykey TEXT,
    file TEXT,
    pagenumber INTEGER,
    text TEXT
);
