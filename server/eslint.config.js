// The server's lint: ESLint's recommended rules over every script of the deployment.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["node_modules/", "data/"] },
    js.configs.recommended,
    {
        languageOptions: {
            ecmaVersion: 2024,
            sourceType: "module",
            // Parse Server hands its cloud code the global Parse.
            globals: { ...globals.node, Parse: "readonly" },
        },
        rules: { "no-unused-vars": ["error", { argsIgnorePattern: "^_" }] },
    },
];
